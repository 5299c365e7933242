<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quillion v. 1.0</source>
        <translation>Quillion v. 1.0</translation>
    </message>
    <message>
        <source>Copyright © 1996 Marrowby</source>
        <translation>Copyright © 1996 Marrowby</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>By the Marrowby games team</source>
        <translation>Dal team di giochi Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Informazioni sul gioco Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Questo gioco è software libero: puoi copiarlo</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>e modificarlo secondo la GNU GPL, versione 3</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>o successiva. Non c&apos;è NESSUNA GARANZIA.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Trascina le icone dai riquadri Colori o Forme per comporre un tentativo.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Hai finito di indovinare i colori. Indovina le forme per completare il codice.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Hai finito di indovinare le forme. Indovina i colori per completare il codice.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Il codice è completo. Fai clic su «Prossimo giocatore» per passare al turno successivo.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>La partita è finita. Scegli «Nuova partita» dal menu per iniziarne un&apos;altra.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Rilascia un&apos;icona in questa posizione per scegliere uno dei colori del tentativo.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Rilascia un&apos;icona in questa posizione per scegliere una delle forme del tentativo.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Trascina le icone dai riquadri Colori o Forme per completare il tentativo.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Trascina altre icone dai riquadri Colori o Forme per completare il tentativo.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Fai clic sull&apos;icona Tentativo colori per confermare il tentativo.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Fai clic sull&apos;icona Tentativo forme per confermare il tentativo.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Colori e forme disponibili</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>One</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>II</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>III</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>IV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Prossimo giocatore</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Istruzioni</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Avvia il tutorial</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Cambia il nome del giocatore &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Cambia il nome del giocatore &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Nomi dei giocatori</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;Informazioni su Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (tasti %2 e %3). Invio o Spazio mette l&apos;icona nella prima casella vuota della riga in corso; oppure trascinala lì.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Casella del colore. Nella riga in corso, rilascia qui un colore; clic destro, Canc o Backspace la svuotano. Casella piena: Invio o Spazio ne copia il colore nella riga in corso, come trascinarlo lì. Con le frecce ci si sposta tra le caselle.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Casella della forma. Nella riga in corso, rilascia qui una forma; clic destro, Canc o Backspace la svuotano. Casella piena: Invio o Spazio ne copia la forma nella riga in corso, come trascinarla lì. Con le frecce ci si sposta tra le caselle.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Conferma il tentativo della riga dei colori in corso quando è piena (Invio o Spazio).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Conferma il tentativo della riga delle forme in corso quando è piena (Invio o Spazio).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Svuota il tabellone per il turno del giocatore successivo quando il codice è completo (Invio o Spazio).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Metti nel tentativo</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Mette questa icona nella prima casella vuota della riga in corso.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Svuota la casella</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Toglie l&apos;icona da questa casella della riga in corso.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>nere: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>bianche: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>nessuna pedina</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>dei colori</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>delle forme</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>riga dei colori %1, casella %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>riga delle forme %1, casella %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>riga dei colori %1, pedina %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>riga delle forme %1, pedina %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>riquadro Colori</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>riquadro Forme</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>%1, indicatore del turno</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1, punti</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Tentativo colori</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Tentativo forme</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, turno %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Punteggio totale di %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Questa scelta non è stata salvata in %1, quindi vale solo fino alla chiusura del gioco.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Il computer sta giocando il suo turno.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>Il &amp;computer gioca come giocatore 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>Riga %2 %1, %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 svuotata.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>La riga dei colori è piena.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>La riga delle forme è piena.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Il lato dei colori è finito.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Il lato delle forme è finito.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 segna %2; totale %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nuova partita.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Il tutorial è finito.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>riga dei colori %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>riga delle forme %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; casella %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, tasti %2 e %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>finito</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>turno in corso</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tabella</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, già uscita</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, esclusa</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Ancora possibili: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Arrenderti sui colori di questo codice? Contano 10, come colori non trovati in otto tentativi.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Arrenderti sulle forme di questo codice? Contano 10, come forme non trovate in otto tentativi.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Suggerimento: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Sono ancora possibili %1 codici dei colori.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>È ancora possibile 1 codice dei colori.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Sono ancora possibili %1 codici delle forme.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>È ancora possibile 1 codice delle forme.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Questo tentativo non poteva essere il codice: la riga %1 lo escludeva.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Questo tentativo non poteva essere il codice: la tabella lo escludeva.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Questo tentativo non poteva essere il codice: le risposte sulle forme lo escludevano.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Questo tentativo non poteva essere il codice: le risposte sui colori lo escludevano.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Il tuo punteggio per questo codice: %1; quello del risolutore sarebbe stato %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Il tuo punteggio per questo codice: %1, come quello del risolutore.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>In questa partita è stato usato un suggerimento, quindi non entra in classifica.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Ti sei arreso sui colori.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Ti sei arreso sulle forme.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>Mostra &amp;possibilità</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>A&amp;rrenditi</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Inserisci al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu di sistema</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Questo comando chiude la partita in corso. Vuoi uscire?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Questo comando ricomincia la partita in corso. Vuoi ricominciare da capo?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Questo comando termina la partita in corso e avvia il tutorial del gioco. Vuoi vedere il tutorial?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Insieme</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Giocatore &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Giocatore &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 punti, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion è nato da un gioco di codici con carta e matita, giocato
per tante lunghe serate. È distribuito gratuitamente: copialo e
passalo a chiunque ami decifrare un codice, purché a nessuno venga
chiesto di pagare.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Ho scritto questo gioco per imparare. È una ricompensa sufficiente
in un campo dove restare al passo con la tecnica conta molto più
del prossimo stipendio.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>modo. Non posso garantire che la versione che hai davanti non sia
stata modificata. Per questo ti consiglio di controllare tutti i file
con un programma antivirus. Ti consiglio anche di usare un software
di protezione antivirus, soprattutto quando avvii per la prima volta
un programma che non viene da una confezione sigillata.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Non mi assumo alcuna responsabilità per eventuali problemi al
computer causati dall&apos;uso di Quillion. Non riesco a immaginare
che possa succedere qualcosa di terribile, ma devo includere
questa avvertenza.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Grazie per aver giocato.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Scritto dal team di giochi Marrowby, Marrowby, novembre 1996.
Invia i tuoi commenti al team di giochi Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion ruota attorno a un insieme di 25 combinazioni colore/forma.
Tre di queste combinazioni vengono scelte e nascoste: formano il
codice che il giocatore deve indovinare.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>I tentativi sono divisi tra colori e forme. In pratica indovini due
codici diversi: uno di tre colori e uno di tre forme. Ma dato che ogni
combinazione colore/forma può comparire una sola volta per partita,
spesso puoi scartare i tentativi sbagliati sapendo quali combinazioni
sono già uscite. Questo conta soprattutto verso la fine della partita.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Le combinazioni disponibili sono raffigurate nella tabella al centro
del tabellone.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Per fare un tentativo, trascina le icone dagli angoli in basso sulla
parte evidenziata del tabellone e scegli tre colori o tre forme. Con
un clic destro su un&apos;icona la togli dal tentativo in corso. Puoi anche
trascinare le icone di colore o di forma dai tentativi precedenti o da
quello in corso. Quando il tentativo ti convince, fai clic sull&apos;icona
Tentativo colori o Tentativo forme, accanto ai riquadri delle icone.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Il programma risponde mettendo pedine nere o bianche accanto al tuo
tentativo. Ogni pedina nera indica che un colore o una forma del
tentativo è nel codice segreto, e nella posizione giusta. Ogni pedina
bianca indica che un colore o una forma del tentativo è nel codice
segreto, ma in una posizione sbagliata. Le pedine non dicono quali
colori o forme erano giusti. Tre pedine nere indicano che hai
indovinato la parte dei colori o la parte delle forme del codice.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Non devi per forza alternare i lati del tabellone, né finire di
indovinare i colori prima di passare alle forme, o viceversa.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Quando hai indovinato il codice segreto (o hai usato tutti i tentativi
a disposizione), premi il pulsante Prossimo giocatore per preparare il
codice successivo di tre combinazioni. Una partita ha otto codici.
Puoi giocare contro un amico (ricorda che il giocatore 2 ha un
vantaggio) o sommare i punteggi dei due giocatori per la sfida finale.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Per vedere come funzionano i tentativi, immagina questo codice segreto:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>BLU/CUORE    ROSSO/QUADRO    GIALLO/OTTAGONO</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>Sul lato dei colori provi: BLU, GIALLO, VERDE
Ricevi una pedina nera per il blu, indovinato in prima posizione.
Ricevi anche una pedina bianca per il giallo, messo in seconda
posizione mentre dovrebbe stare in terza.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>Sul lato delle forme provi: OTTAGONO, CUORE, QUADRO
Ricevi tre pedine bianche per questo tentativo, perché ogni forma è
nel codice, ma nessuna è nella posizione giusta.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Quando conosci le forme o i colori giusti, puoi consultare la tabella
delle combinazioni usate, al centro del tabellone, per aiutarti.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Per una dimostrazione non interattiva di un turno di gioco, scegli
Avvia il tutorial dal menu Informazioni.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Testo delle istruzioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Avvertenze</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Esempio</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>Le &amp;regole</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Giochi da solo? Spunta Il computer gioca come giocatore 2 nel menu
Nomi dei giocatori. Il computer gioca allora i codici del giocatore 2
sul tabellone, una mossa alla volta, e ti lascia il tabellone quando
ha decifrato il suo codice. Facile prova un codice ancora possibile;
Esperto, il tentativo migliore. Le sue partite entrano in classifica
con il nome Computer.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Si può giocare anche con la tastiera. Tab si sposta sul tabellone e
le frecce lungo una fila; Invio o Spazio mette l&apos;icona scelta nella
prima casella libera della fila corrente, o copia un&apos;icona da un
tentativo precedente. Canc toglie un&apos;icona dal tentativo corrente. I
tasti da 1 a 5 mettono i colori e da 6 a 0 le forme, e il suggerimento
di ogni icona indica i suoi tasti. Invio sull&apos;icona Tentativo colori o
Tentativo forme conferma il tentativo.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Bloccato? Suggerimento, nel menu Partita (Ctrl+H), riempie la riga
attuale con il miglior tentativo che il tabellone consente; premi Invio
per confermarlo. Una partita con un suggerimento non entra in
classifica. Con Mostra possibilità spuntato, ogni risposta dice quanti
codici sono ancora possibili, un tentativo che non poteva essere il
codice viene segnalato e ogni codice finito confronta il tuo punteggio
con quello del programma. Arrenditi chiude il lato su cui sei: conta
10, come se non fosse stato trovato in otto tentativi.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Complimenti! Hai raggiunto l&apos;ambita classifica</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>dei record. Inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Un nuovo record nella classifica del Giocatore 1: %1 punti.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Un nuovo record nella classifica del Giocatore 2: %1 punti.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Un nuovo record nella classifica Insieme: %1 punti.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Inserisci il nome.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Nome del giocatore</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Spiegazione del tutorial</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Benvenuto nel tutorial di Quillion. Questa dimostrazione non è interattiva: mostra un esempio del turno 2 per il giocatore 1. Per terminare il tutorial, scegli «Annulla» in una qualsiasi finestra. Se una di queste finestre ti copre il tabellone, spostala con il mouse trascinandola per la barra in alto.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Cominciamo dal lato dei colori. Trascinando le icone dal fondo dello schermo, scegliamo giallo, viola e rosso. Un colpo alla cieca, tanto per iniziare.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Confermiamo il tentativo facendo clic sull&apos;icona Tentativo colori, in basso a sinistra. Una pedina bianca: abbiamo indovinato un solo colore, ed è nella posizione sbagliata.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Ora passiamo al lato delle forme. Trascinando le icone delle forme, proviamo cuore, ottagono, quadro.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Usiamo l&apos;icona Tentativo forme, in basso a destra, per confermare il tentativo. Stavolta va meglio: una pedina nera per una forma nella posizione giusta e una pedina bianca per un&apos;altra forma giusta, ma nella posizione sbagliata.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Supponiamo, a caso, che il colore giusto del primo tentativo fosse il rosso. Ma dobbiamo togliere l&apos;icona rossa dalla terza posizione, perché il primo tentativo ci ha dato una pedina bianca, non nera. Aggiungiamo i due colori non ancora provati, verde e blu.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Questo tentativo non ci porta molto avanti. Una sola pedina nera: un colore giusto nella posizione giusta. Addio rosso. Il rosso non può essere nel codice segreto. Se ci fosse, non potrebbe esserci né verde né blu, e nemmeno viola o giallo. Ci sarebbero solo tre icone rosse. Sappiamo che non è così, perché allora il primo tentativo avrebbe dato una pedina nera, non una bianca.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Torniamo al lato delle forme. Ripetiamo il cuore in prima posizione, scommettendo che sia lui ad aver dato la pedina nera del primo tentativo. Spostiamo l&apos;ottagono in terza posizione, per via della pedina bianca. E mettiamo un fiore in mezzo, perché i fiori non li abbiamo ancora provati.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Fantastico! Era giusto. E in soli due tentativi. È tutta questione di conoscenze.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Ora facciamo sul serio. Lavoriamo sulla prima posizione. Non è rosso, perché abbiamo escluso il rosso dal codice. Non è giallo, altrimenti avremmo avuto una pedina nera al primo tentativo. È ora di consultare la tabella delle combinazioni usate, al centro del tabellone. La prima posizione è un cuore e, visto che il cuore blu e il cuore verde sono già usciti, escludiamo blu e verde. La prima posizione deve essere viola!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Ora dobbiamo spiegare la pedina nera del secondo tentativo. È il verde in mezzo oppure il blu in terza posizione. Con la tabella delle combinazioni usate possiamo escludere il blu, perché l&apos;ottagono blu è già uscito. Il verde deve stare in mezzo.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Abbiamo spiegato la pedina bianca del primo tentativo e la pedina nera del secondo. Abbiamo anche provato tutti e cinque i colori. Quindi in terza posizione ci deve essere una seconda icona viola o una seconda icona verde. Qualsiasi altra cosa avrebbe dato più pedine nei tentativi precedenti. Non potendo sapere quale sia giusta, ci mettiamo un altro verde.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Bene, le nostre ipotesi erano giuste. Due pedine nere per le icone viola e verde. Ma in terza posizione doveva esserci il viola, non il verde. Non si può sempre indovinare alla perfezione, anche quando si conosce quasi tutto il codice segreto.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Ce l&apos;abbiamo fatta! Il viola era in terza posizione. Abbiamo totalizzato 6 punti in questo turno: niente male per l&apos;inizio della partita. Diventa più facile man mano che le combinazioni escono. Ora premeresti il pulsante «Prossimo giocatore» per preparare il tabellone per il turno del giocatore successivo.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Premi «OK» per terminare il tutorial. Sei pronto per giocare!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Tutorial di Quillion in corso. Scegli «Annulla» in una qualsiasi finestra per uscire.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
</context>
<context>
    <name>ColourMarks</name>
    <message>
        <source>R</source>
        <extracomment>The mark on every red tile, slot and chart cell, for players who cannot tell the colours by hue: the colour&apos;s initial, or its first letters where two colours share one. The five marks must differ; one or two letters.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The mark on every green tile, slot and chart cell.</extracomment>
        <translation>Ve</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>Vi</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quillion [options]
A two-player code-breaking board game.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the program&apos;s version and exit.

Records are kept in $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ when XDG_DATA_HOME is unset).
</source>
        <translation>Uso: quillion [opzioni]
Un gioco da tavolo per due giocatori: decifra il codice segreto.

Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione del programma ed esce.

Punteggi e nomi sono in $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ se XDG_DATA_HOME non è impostata).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Prova «quillion --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>nessun display trovato (né DISPLAY né WAYLAND_DISPLAY sono impostate); avvialo da una sessione desktop.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>impossibile aprire il display «%1»; avvialo da una sessione desktop.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>non è stato possibile avviare il sistema di finestre: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>emblema</translation>
    </message>
</context>
<context>
    <name>IconTable</name>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>in attesa di valutazione</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>pedina nera</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>pedina bianca</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>nessuna pedina</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>quadro</translation>
    </message>
    <message>
        <source>club</source>
        <translation>fiore</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>picca</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>ottagono</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cuore</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>ottagono rosso</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>ottagono verde</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>ottagono blu</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>ottagono giallo</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>ottagono viola</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>cuore rosso</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>cuore verde</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>cuore blu</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>cuore giallo</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>cuore viola</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>fiore rosso</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>fiore verde</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>fiore blu</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>fiore giallo</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>fiore viola</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>picca rossa</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>picca verde</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>picca blu</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>picca gialla</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>picca viola</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>quadro rosso</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>quadro verde</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>quadro blu</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>quadro giallo</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>quadro viola</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>turno in corso</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>rilascia qui</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>emblema</translation>
    </message>
    <message>
        <source>used</source>
        <translation>già usata</translation>
    </message>
</context>
<context>
    <name>ItemKeys</name>
    <message>
        <source>R</source>
        <extracomment>The key that puts red into the colour row: a letter of the colour&apos;s name, unlike the other nine keys (green, blue, yellow, purple, octagon, heart, club, spade, diamond).</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The key that puts green into the colour row.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The key that puts blue into the colour row.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The key that puts the octagon into the shape row.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The key that puts the heart into the shape row.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The key that puts the club into the shape row.</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The key that puts the spade into the shape row.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The key that puts the diamond into the shape row.</extracomment>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Insieme</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Un nome viene conservato in %1 byte: una lettera della maggior parte degli alfabeti ne occupa uno o due, un carattere cinese, giapponese o coreano tre. Un carattere che non ci starebbe viene rifiutato.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore non previsto dopo &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Non è stato possibile salvare i punteggi di questa partita</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Non è stato possibile salvare il nuovo nome del giocatore</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Non è stato possibile leggere i nomi dei giocatori</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Non è stato possibile leggere la classifica</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>il file di salvataggio è usato da un altro programma</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>il file di salvataggio o il suo disco è di sola lettura</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion non ha il permesso di leggere o modificare il file di salvataggio o la sua cartella</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>i dati appartengono a una versione più recente di Quillion, e questa versione non li modifica</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>al suo posto c&apos;è un file che non è il file di salvataggio di Quillion e non si può spostare</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>il file di salvataggio non si può creare lì (un file è d&apos;intralcio, il percorso è troppo lungo o manca la cartella home)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>il disco ha segnalato un errore</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>non è stato possibile usare il file di salvataggio</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Il tabellone mostra i nomi predefiniti.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>File di salvataggio: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Non c&apos;è posto per un file di salvataggio: né HOME né XDG_DATA_HOME sono impostate.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>I punteggi e i nomi che prima non era stato possibile salvare ora sono salvati.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Non è stato possibile usare il file di salvataggio, quindi è stato messo da parte e conservato come %1. È stato creato un nuovo file di salvataggio.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Non è stato possibile leggere nessuno dei suoi dati.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Il file di salvataggio è stato scritto da una versione più recente di Quillion. Questa versione mostra punteggi e nomi ma non li modifica, quindi i nuovi punteggi e nomi non vengono salvati.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>I punteggi e i nomi che Quillion aveva conservato all’ultima chiusura ora sono salvati.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME indica un percorso relativo, che non dà alcun posto per il file di salvataggio</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion li conserva e riprova al prossimo salvataggio e alla chiusura.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion lo conserva e riprova al prossimo salvataggio e alla chiusura.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>La classifica li mostra solo per questa sessione.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Il nome è mostrato solo per questa sessione.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Tutti i suoi dati sono stati trasferiti (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Alcuni dei suoi dati sono stati trasferiti (%1 su %2); gli altri non si potevano leggere e mancano.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Non è stato possibile trasferire nessuno dei suoi dati (0 dei %1 trovati).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Non conteneva dati di Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME indica il percorso relativo «%1», che viene ignorato, come chiedono le regole del desktop.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>Nella tabella %1 non è stato possibile leggere %2 valori salvati (di un altro tipo o troppo lunghi). Non vengono mostrati, e Quillion li lascia come sono nel file di salvataggio.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>I punteggi e i nomi che Quillion aveva conservato all’ultima chiusura non si sono ancora potuti salvare: %1. Restano in %2, e Quillion riproverà al prossimo avvio.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>i punteggi della partita terminata il %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>il nome «%1» del giocatore %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion non ha potuto salvare ciò che conservava (%1): %2.
%3

Riprovare a salvarli, o uscire e perderli?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Alcuni dei suoi dati sono stati trasferiti (%1 dei %2 trovati); il file era danneggiato, quindi potrebbero mancarne altri.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>Nella tabella %1 mancano %2 valori salvati: il file di salvataggio era danneggiato. Le voci a cui appartenevano d’ora in poi sono vuote.</translation>
    </message>
</context>
</TS>
