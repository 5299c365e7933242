<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>Av Marrowbys spelteam</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Om spelet Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Spelet är fri programvara: du får</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>kopiera och ändra det enligt GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>version 3 eller senare. Det finns INGEN GARANTI.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Dra symboler från rutan Färger eller Former för att sätta ihop en gissning.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Du är klar med färgerna. Gissa formerna för att fylla i koden.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Du är klar med formerna. Gissa färgerna för att fylla i koden.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Koden är klar. Klicka på ”Nästa spelare” för att gå vidare till nästa tur.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Spelet är slut. Välj ”Nytt spel” i menyn för att börja ett nytt spel.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Släpp en symbol här för att välja en av färgerna i din gissning.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Släpp en symbol här för att välja en av formerna i din gissning.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Dra symboler från rutan Färger eller Former för att fylla i din gissning.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Dra fler symboler från rutan Färger eller Former för att fylla i din gissning.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Klicka på symbolen Färggissning för att lämna in gissningen.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Klicka på symbolen Formgissning för att lämna in gissningen.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Tillgängliga färger och former</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spelare 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spelare 2</translation>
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
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Former</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Nästa spelare</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruktioner</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Starta genomgång</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Byt namn på spelare &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Byt namn på spelare &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>Spelar&amp;namn</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;Om Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (tangenterna %2 och %3). Retur eller blanksteg lägger den i den första tomma rutan i den aktuella raden; eller dra dit den.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Färgruta. I den aktuella raden släpper du en färg här; högerklick, Delete eller Backsteg tömmer rutan. En fylld ruta: Retur eller blanksteg kopierar dess färg till den aktuella raden, precis som att dra dit den. Piltangenterna flyttar mellan rutorna.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Formruta. I den aktuella raden släpper du en form här; högerklick, Delete eller Backsteg tömmer rutan. En fylld ruta: Retur eller blanksteg kopierar dess form till den aktuella raden, precis som att dra dit den. Piltangenterna flyttar mellan rutorna.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Lämnar in gissningen i den aktuella färgraden när den är full (Retur eller blanksteg).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Lämnar in gissningen i den aktuella formraden när den är full (Retur eller blanksteg).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Rensar brädena inför nästa spelares tur när koden är klar (Retur eller blanksteg).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Lägg i gissningen</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Lägger symbolen i den första tomma rutan i den aktuella raden.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Töm rutan</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Tar bort symbolen från den här rutan i den aktuella raden.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>svarta: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>vita: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>inga stift</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Former</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>färgrad %1, ruta %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>formrad %1, ruta %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>färgrad %1, stift %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>formrad %1, stift %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>rutan Färger</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>rutan Former</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>turvisare för %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>poäng för %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Färggissning</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Formgissning</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, runda %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>totalpoäng för %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Valet kunde inte sparas i %1, så det gäller bara tills spelet stängs.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Datorn spelar sin tur.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Datorn spelar spelare 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Lätt</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, rad %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 i %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 tömd.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>Färgraden är full.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>Formraden är full.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Färgsidan är klar.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Formsidan är klar.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 fick %2; totalt %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nytt spel.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Genomgången är slut.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>färgrad %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>formrad %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; ruta %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, tangenterna %2 och %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>på tur</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tabell</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, utdelad</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, utesluten</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Fortfarande möjliga: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Ge upp färgerna i den här koden? De räknas som 10, som färger som inte hittats på åtta gissningar.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Ge upp formerna i den här koden? De räknas som 10, som former som inte hittats på åtta gissningar.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Ledtråd: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>%1 färgkoder är fortfarande möjliga.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>1 färgkod är fortfarande möjlig.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>%1 formkoder är fortfarande möjliga.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>1 formkod är fortfarande möjlig.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Den här gissningen kunde inte vara koden: rad %1 uteslöt den.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Den här gissningen kunde inte vara koden: tabellen uteslöt den.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Den här gissningen kunde inte vara koden: svaren för formerna uteslöt den.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Den här gissningen kunde inte vara koden: svaren för färgerna uteslöt den.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Ditt resultat för den här koden: %1; lösarens hade blivit %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Ditt resultat för den här koden: %1, samma som lösarens.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>En ledtråd användes i det här spelet, så det kommer inte med i topplistan.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Färgerna uppgivna.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Formerna uppgivna.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Ledtråd</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>Visa &amp;möjligheter</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Ge upp</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Ange högst %1 tecken.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Systemmeny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Detta avslutar det pågående spelet. Vill du verkligen sluta?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Detta startar om det pågående spelet. Vill du börja om?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Detta avslutar det pågående spelet och startar en genomgång. Vill du se genomgången?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spelade</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Tillsammans</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Spelare &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Spelare &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 poäng, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion växte fram ur ett kodspel med papper och penna som vi spelade
under många långa kvällar. Det är gratis: kopiera det och ge det till
alla som tycker om att knäcka koder, så länge ingen måste betala.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Jag skrev spelet för att lära mig något. Det är lön nog i ett fält
där det är mycket viktigare att hänga med tekniskt än nästa lönecheck.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>sätt. Jag kan inte garantera att versionen du ser är oförändrad.
Därför rekommenderar jag att du kontrollerar alla filer med ett
antivirusprogram. Jag rekommenderar också ett virusskydd, särskilt
när du för första gången kör programvara som inte köpts inplastad.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Jag tar inget ansvar för datorproblem som du kan råka ut för när du
spelar Quillion. Jag kan inte tänka mig att något hemskt skulle hända,
men den här ansvarsfriskrivningen måste jag ta med.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Tack för att du spelar.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Skrivet av Marrowbys spelteam, Marrowby, november 1996.
Skicka dina synpunkter till Marrowbys spelteam.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion kretsar kring en uppsättning av 25 kombinationer av färg och
form. Tre av kombinationerna väljs ut och göms som en kod som
spelaren ska gissa.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Färger och former gissas var för sig. I grunden gissar du två olika
koder – en med tre färger och en med tre former. Men eftersom varje
kombination av färg och form bara kan förekomma en gång i ett spel
kan du ofta utesluta felaktiga gissningar om du vet vilka
kombinationer som redan har förekommit. Det är särskilt viktigt sent
i spelet.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>De tillgängliga kombinationerna visas i tabellen mitt på spelbrädet.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>För att gissa drar du symbolerna i de båda nedre hörnen till den
markerade delen av spelbrädet och väljer på så sätt tre färger eller
former. Med ett högerklick på en symbol tar du bort den ur den
aktuella gissningen. Du kan också dra färg- och formsymboler från
tidigare gissningar eller den aktuella. När du är nöjd med din
gissning klickar du på symbolen Färggissning eller Formgissning
bredvid rutorna med symboler.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Programmet svarar med svarta eller vita stift bredvid din gissning.
Varje svart stift betyder att en gissad färg eller form finns i den
hemliga koden och står på rätt plats. Varje vitt stift betyder att en
gissad färg eller form finns i den hemliga koden men står på fel
plats. Stiften avslöjar inte vilka färger eller former som var rätt.
Tre svarta stift betyder att du har gissat rätt på färg- eller
formdelen av koden.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Du behöver inte växla mellan spelbrädets sidor, och du behöver inte
heller gissa klart färgerna innan du gissar formerna eller tvärtom.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>När du har gissat rätt på den hemliga koden (eller använt alla
gissningar) klickar du på ”Nästa spelare” för att ställa upp nästa kod
med tre kombinationer. Ett spel har åtta koder. Du kan spela mot en
vän (kom ihåg att spelare 2 har en fördel) eller lägga ihop båda
spelarnas poäng för den yttersta utmaningen.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Föreställ dig till exempel den här hemliga koden:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>BLÅ/HJÄRTA    RÖD/RUTER    GUL/ÅTTAHÖRNING</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>På färgsidan gissar du: BLÅ, GUL, GRÖN
Du får ett svart stift för blå, som du gissade rätt på första
platsen. Du får också ett vitt stift för gul på andra platsen,
eftersom den hör hemma på tredje platsen.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>På formsidan gissar du: ÅTTAHÖRNING, HJÄRTA, RUTER
Du får tre vita stift för den gissningen, eftersom varje form finns i
koden, men ingen står på rätt plats.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>När du vet vilka former eller färger som är rätt hjälper tabellen
över använda kombinationer mitt på brädet dig att gissa.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>En runda att bara titta på hittar du under ”Starta genomgång” i
menyn Information.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Instruktionstext</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Friskrivning</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Exempel</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Spelar du ensam? Kryssa i Datorn spelar spelare 2 i menyn Spelarnamn.
Datorn spelar då spelare 2:s koder på brädet, drag för drag, och
lämnar brädet till dig när dess kod är knäckt. Lätt gissar en kod som
fortfarande är möjlig, Expert den bästa gissningen. Dess spel hamnar
i topplistorna under namnet Datorn.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Du kan också spela med tangentbordet. Tabb går runt på brädet och
piltangenterna längs en rad; Enter eller blanksteg lägger den valda
symbolen i den första tomma rutan på den aktuella raden, eller kopierar
en symbol från en tidigare gissning. Delete tar bort en symbol ur den
aktuella gissningen. Tangenterna 1 till 5 lägger färgerna och 6 till 0
formerna, och varje symbols verktygstips anger dess tangenter. Enter på
symbolen Färggissning eller Formgissning lämnar in gissningen.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Kör du fast? Ledtråd i menyn Spel (Ctrl+H) fyller den aktuella raden
med den bästa gissning som brädet tillåter; tryck Enter för att lämna
in den. Ett spel där en ledtråd användes kommer inte med i topplistan.
Med Visa möjligheter ikryssat säger varje svar hur många koder som
fortfarande är möjliga, en gissning som inte kunde vara koden pekas ut
och varje färdig kod jämför ditt resultat med programmets. Ge upp
avslutar sidan du är på: den räknas som 10, som om den inte hittats på
åtta gissningar.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Grattis! Du har tagit dig in på den åtråvärda</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>topplistan. Skriv ditt namn.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nytt rekord</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Ett nytt rekord i tabellen för Spelare 1: %1 poäng.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Ett nytt rekord i tabellen för Spelare 2: %1 poäng.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Ett nytt rekord i tabellen Tillsammans: %1 poäng.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Spelarnamn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Skriv spelarens namn.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Nytt spelarnamn</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Förklaring till genomgången</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Välkommen till Quillions genomgång. Du tittar bara på, du behöver inte spela. Här visas en exempelrunda 2 för spelare 1. Vill du avsluta genomgången klickar du bara på ”Avbryt” i vilken ruta som helst. Om en av de här rutorna skymmer brädet kan du dra undan den med musen i listen högst upp.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Vi börjar med färgsidan. Vi drar symbolerna från skärmens nederkant och sätter färgerna gul, lila och röd. Ett skott i mörkret.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Vi lämnar in gissningen med symbolen Färggissning nere till vänster på skärmen. Ett vitt stift betyder att bara en färg var rätt – och den står på fel plats.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Nu går vi över till formsidan. Vi drar och släpper formsymbolerna och sätter gissningen till hjärta, åttahörning, ruter.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Med symbolen Formgissning nere till höger på skärmen lämnar vi in gissningen. Det gick bättre den här gången: ett svart stift för en form på rätt plats och ett vitt stift för ytterligare en rätt form – fast på fel plats.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Vi antar på måfå att rött var den rätta färgen i första gissningen. Men den röda symbolen måste bort från tredje platsen, eftersom första gissningen gav ett vitt stift, inte ett svart. Vi lägger till de två färger vi inte har gissat än: grön och blå.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Den gissningen tar oss inte mycket längre. Bara ett svart stift, alltså en rätt färg på rätt plats. Så mycket för rött. Rött kan inte finnas i den hemliga koden. Då kunde det inte finnas någon grön eller blå, och för den delen inte heller någon lila eller gul. Då kunde det bara finnas tre röda symboler. Det stämmer inte, för då hade första gissningen gett ett svart stift, inte ett vitt.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Tillbaka till formsidan. Vi sätter hjärtat på första platsen igen, eftersom vi tror att det gav det svarta stiftet i första gissningen. Åttahörningen flyttar vi till tredje platsen på grund av det vita stiftet. I mitten slänger vi in en klöver, eftersom vi inte har gissat på klöver än.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Fantastiskt! Det var rätt. Och på bara två gissningar. Det gäller att ha kontakter.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Nu till saken. Vi tar oss an första platsen. Rött är det inte, för rött har vi strukit ur koden. Gult är det inte heller, för då hade vi fått ett svart stift i första gissningen. Dags att titta i tabellen över använda kombinationer mitt på brädet. På första platsen står ett hjärta, och eftersom det blå och det gröna hjärtat redan har använts stryker vi blått och grönt. Första platsen måste vara lila!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Nu måste vi förklara det svarta stiftet från andra gissningen. Antingen är det grönt i mitten eller blått på tredje platsen. Enligt tabellen över använda kombinationer kan vi stryka blått, eftersom den blå åttahörningen redan har använts. Grönt måste stå i mitten.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Vi har förklarat det vita stiftet från första gissningen och det svarta från andra. Vi har också provat alla fem färgerna. Alltså måste tredje platsen vara en andra lila eller en andra grön symbol. Allt annat hade gett fler stift i de tidigare gissningarna. Eftersom vi inte kan veta vilken som är rätt slänger vi in en grön till.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Tja, våra antaganden stämde. Två svarta stift för den lila och den gröna symbolen. Men på tredje platsen måste det ha varit lila, inte grönt. Man kan inte alltid gissa perfekt, inte ens när man kan det mesta av den hemliga koden.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Vi klarade det! Lila stod på tredje platsen. Vi fick 6 poäng för den rundan – riktigt bra så tidigt i spelet. Det blir lättare ju fler kombinationer som är tagna. Nu skulle du klicka på ”Nästa spelare” för att göra i ordning brädet för nästa spelares tur.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Klicka på ”OK” för att avsluta genomgången. Nu är du redo för spelet!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Quillions genomgång pågår. Välj ”Avbryt” i vilken ruta som helst för att avsluta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Genomgång</translation>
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
        <translation>Gr</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>Gu</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>L</translation>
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
        <translation>Användning: quillion [flaggor]
Ett brädspel för två spelare där man knäcker en kod.

Flaggor:
  -h, --help     Visa den här hjälpen och avsluta.
  -v, --version  Visa programmets version och avsluta.

Namn och poäng sparas i $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ när XDG_DATA_HOME inte är satt).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Prova ”quillion --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>ingen skärm hittades (varken DISPLAY eller WAYLAND_DISPLAY är satt); starta spelet från en skrivbordssession.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>skärmen ”%1” kan inte öppnas; starta spelet från en skrivbordssession.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>fönstersystemet kunde inte startas: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>emblem</translation>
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
        <translation>tom</translation>
    </message>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>inte bedömd än</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>svart stift</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>vitt stift</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>inget stift</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ruter</translation>
    </message>
    <message>
        <source>club</source>
        <translation>klöver</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>spader</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>åttahörning</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>hjärta</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>röd åttahörning</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>grön åttahörning</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>blå åttahörning</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>gul åttahörning</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>lila åttahörning</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>rött hjärta</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>grönt hjärta</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>blått hjärta</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>gult hjärta</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>lila hjärta</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>röd klöver</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>grön klöver</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>blå klöver</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>gul klöver</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>lila klöver</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>röd spader</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>grön spader</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>blå spader</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>gul spader</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>lila spader</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>röd ruter</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grön ruter</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blå ruter</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>gul ruter</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>lila ruter</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>på tur</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>släpp här</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>emblem</translation>
    </message>
    <message>
        <source>used</source>
        <translation>använd</translation>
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
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The key that puts blue into the colour row.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The key that puts the octagon into the shape row.</extracomment>
        <translation>Å</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The key that puts the heart into the shape row.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The key that puts the club into the shape row.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The key that puts the spade into the shape row.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The key that puts the diamond into the shape row.</extracomment>
        <translation>T</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Spelare 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spelare 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Tillsammans</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Ett namn sparas i %1 byte: en bokstav i de flesta alfabet tar en eller två, ett kinesiskt, japanskt eller koreanskt tecken tre. Ett tecken som inte skulle få plats avvisas.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datorn</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter ”%1”.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Poängen från det här spelet kunde inte sparas</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Det nya spelarnamnet kunde inte sparas</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Spelarnamnen kunde inte läsas</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Topplistan kunde inte läsas</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>datafilen används av ett annat program</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>datafilen eller dess disk är skrivskyddad</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion får inte läsa eller ändra datafilen eller dess mapp</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>uppgifterna tillhör en nyare version av Quillion, och den här versionen ändrar dem inte</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>en fil som inte är Quillions datafil ligger på dess plats och kan inte flyttas undan</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>datafilen kan inte skapas där (en fil står i vägen, sökvägen är för lång eller det finns ingen hemmapp)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>disken rapporterade ett fel</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>datafilen kunde inte användas</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Brädet visar standardnamnen.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Datafil: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Det finns ingen plats för en datafil: varken HOME eller XDG_DATA_HOME är satt.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Poängen och namnen som inte kunde sparas tidigare är nu sparade.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Datafilen kunde inte användas, så den flyttades undan och sparades som %1. En ny datafil påbörjades.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Inga av dess uppgifter kunde läsas.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Datafilen skrevs av en nyare version av Quillion. Den här versionen visar uppgifterna men ändrar dem inte, så nya poäng och namn sparas inte.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Poängen och namnen som Quillion höll kvar när det stängdes senast är nu sparade.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME är satt till en relativ sökväg, som inte anger någon plats för datafilen</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion håller kvar dem och försöker igen vid nästa sparande och när det stängs.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion håller kvar det och försöker igen vid nästa sparande och när det stängs.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Topplistan visar dem bara under den här körningen.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Namnet visas bara under den här körningen.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Alla dess uppgifter fördes över (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Några av dess uppgifter fördes över (%1 av %2); de övriga kunde inte läsas och saknas.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Inga av dess uppgifter kunde föras över (0 av de %1 som hittades).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Den innehöll inga uppgifter från Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME är satt till den relativa sökvägen &quot;%1&quot;, som inte används, som skrivbordets regler kräver.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>I tabellen %1 kunde %2 sparade värden inte läsas (av annat slag eller för långa). De visas inte, och Quillion lämnar dem som de är i datafilen.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Poängen och namnen som Quillion höll kvar när det stängdes senast kunde inte sparas än: %1. De ligger kvar i %2, och Quillion försöker igen nästa gång det startar.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>poängen från spelet som slutade %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>namnet &quot;%1&quot; för spelare %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion kunde inte spara det som hölls kvar (%1): %2.
%3

Försöka spara igen, eller avsluta och förlora dem?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Avsluta utan att spara</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Några av dess uppgifter fördes över (%1 av de %2 som hittades); filen var skadad, så fler kan saknas.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>I tabellen %1 saknas %2 sparade värden: datafilen var skadad. Posterna de hörde till är tomma från och med nu.</translation>
    </message>
</context>
</TS>
