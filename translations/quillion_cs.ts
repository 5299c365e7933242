<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <translation>Od herního týmu Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>O hře Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Tato hra je svobodný software: smíš ji</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>kopírovat a měnit podle GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>verze 3 nebo novější. Je BEZ ZÁRUKY.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Přetáhni symboly z pole Barvy nebo Tvary a sestav tip.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>S barvami jsi hotov. Teď hádej tvary, abys doplnil kód.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>S tvary jsi hotov. Teď hádej barvy, abys doplnil kód.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Kód je úplný. Klikni na „Další hráč“ a přejdi k dalšímu tahu.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Hra skončila. Novou hru začneš volbou „Nová hra“ v nabídce.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Polož sem symbol a urči tak jednu z barev svého tipu.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Polož sem symbol a urči tak jeden z tvarů svého tipu.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Přetáhni symboly z pole Barvy nebo Tvary a doplň svůj tip.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Přetáhni další symboly z pole Barvy nebo Tvary a doplň svůj tip.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Klikni na symbol Tip barev a odešli tento tip.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Klikni na symbol Tip tvarů a odešli tento tip.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Dostupné barvy a tvary</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Hráč 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Hráč 2</translation>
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
        <translation>Suma</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Tvary</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Další hráč</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>Nejlepší &amp;výsledky</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Návod</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Spustit ukázku</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Změnit jméno hráče &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Změnit jméno hráče &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informace</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Jména hráčů</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;O programu Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (klávesy %2 a %3). Enter nebo mezerník ho vloží do prvního prázdného pole aktuální řady; nebo ho tam přetáhni.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Pole barvy. V aktuální řadě sem polož barvu; pravé tlačítko myši, Delete nebo Backspace pole vyprázdní. Obsazené pole: Enter nebo mezerník zkopíruje jeho barvu do aktuální řady, stejně jako přetažení. Šipkami se přesouváš mezi poli.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Pole tvaru. V aktuální řadě sem polož tvar; pravé tlačítko myši, Delete nebo Backspace pole vyprázdní. Obsazené pole: Enter nebo mezerník zkopíruje jeho tvar do aktuální řady, stejně jako přetažení. Šipkami se přesouváš mezi poli.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Odešle tip aktuální řady barev, jakmile je plná (Enter nebo mezerník).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Odešle tip aktuální řady tvarů, jakmile je plná (Enter nebo mezerník).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Vyklidí desky pro tah dalšího hráče, jakmile je kód úplný (Enter nebo mezerník).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Vložit do tipu</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Vloží tento symbol do prvního prázdného pole aktuální řady.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Vyprázdnit pole</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Vyjme symbol z tohoto pole aktuální řady.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>černé: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>bílé: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>žádné kolíky</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Tvary</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>řada barev %1, pole %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>řada tvarů %1, pole %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>řada barev %1, kolík %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>řada tvarů %1, kolík %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>pole Barvy</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>pole Tvary</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>ukazatel tahu: %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>body: %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Tip barev</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Tip tvarů</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, kolo %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>body celkem: %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Tuto volbu se nepodařilo uložit do %1, takže platí jen do zavření hry.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Počítač hraje svůj tah.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Počítač hraje za hráče 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Snadná</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Expertní</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, řada %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 do: %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1: vyprázdněno.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>Řada barev je plná.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>Řada tvarů je plná.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Strana barev je hotová.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Strana tvarů je hotová.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 získává %2; celkem %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nová hra.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Výuka skončila.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>řada barev %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>řada tvarů %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; pole %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, klávesy %2 a %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hotovo</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>je na tahu</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tabulka</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, rozdáno</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, vyloučeno</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Stále možné: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Vzdát barvy tohoto kódu? Počítají se za 10, jako barvy neuhodnuté v osmi tipech.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Vzdát tvary tohoto kódu? Počítají se za 10, jako tvary neuhodnuté v osmi tipech.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Nápověda: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Možné kódy barev: %1.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Možný je ještě 1 kód barev.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Možné kódy tvarů: %1.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Možný je ještě 1 kód tvarů.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Tento tip nemohl být kódem: vyloučila ho řada %1.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Tento tip nemohl být kódem: vyloučila ho tabulka.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Tento tip nemohl být kódem: vyloučily ho odpovědi u tvarů.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Tento tip nemohl být kódem: vyloučily ho odpovědi u barev.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Tvůj výsledek za tento kód: %1; výsledek řešitele by byl %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Tvůj výsledek za tento kód: %1, stejně jako řešitele.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>V této hře byla použita nápověda, proto se nezapíše mezi nejlepší výsledky.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Barvy vzdány.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Tvary vzdány.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>Zobrazit &amp;možnosti</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>V&amp;zdát se</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Zadej nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Systémová nabídka</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Tímto ukončíš rozehranou hru. Opravdu chceš skončit?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Tímto začneš rozehranou hru znovu. Opravdu chceš začít od začátku?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Tímto ukončíš rozehranou hru a spustíš ukázku. Chceš ukázku vidět?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Odehráno</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Společně</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Hráč &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Hráč &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, bodů: %3, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion vznikl z hry na hádání kódu s tužkou a papírem, kterou jsme
hráli mnoho dlouhých večerů. Je zdarma: kopíruj ho a dej ho každému,
koho baví luštit kódy, jen ať za něj nikdo nemusí platit.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Tuhle hru jsem napsal, abych se při tom něco naučil. To je odměna
dost velká v oboru, kde je držet krok s technikou mnohem důležitější
než další výplata.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>způsobem. Nemohu zaručit, že verze, kterou vidíš, je nezměněná.
Proto ti doporučuji prověřit všechny soubory antivirovým programem.
Doporučuji také antivirovou ochranu, hlavně když poprvé spouštíš
software, který nebyl koupen zabalený v obchodě.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Nenesu odpovědnost za žádné potíže s počítačem, které by ti hraní
Quillionu mohlo způsobit. Nedovedu si představit, že by se stalo
něco hrozného, ale toto upozornění sem uvést musím.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Díky za hraní.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Napsal herní tým Marrowby, Marrowby, listopad 1996.
Své připomínky posílej hernímu týmu Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion se točí kolem sady 25 kombinací barvy a tvaru. Tři z těchto
kombinací se vyberou a ukryjí jako kód, který má hráč uhodnout.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Barvy a tvary se hádají zvlášť. Vlastně hádáš dva různé kódy: jeden
ze tří barev a jeden ze tří tvarů. Protože se ale každá kombinace
barvy a tvaru může ve hře objevit jen jednou, často vyloučíš chybné
tipy, když víš, které kombinace už padly. To je důležité hlavně ke
konci hry.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Dostupné kombinace ukazuje tabulka uprostřed herní desky.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Tip sestavíš tak, že přetáhneš symboly z obou dolních rohů na
zvýrazněnou část herní desky a vybereš tři barvy nebo tvary. Pravým
tlačítkem myši na symbolu ho z aktuálního tipu zase vyjmeš. Symboly
barev a tvarů můžeš přetahovat i z dřívějších tipů nebo z aktuálního
tipu. Když jsi se svým tipem spokojen, klikni na symbol Tip barev
nebo Tip tvarů vedle polí se symboly.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Program odpoví černými nebo bílými kolíky vedle tvého tipu. Každý
černý kolík znamená, že hádaná barva nebo tvar je v tajném kódu
a na správném místě. Každý bílý kolík znamená, že hádaná barva nebo
tvar je v tajném kódu, ale na nesprávném místě. Kolíky neprozradí,
které barvy nebo tvary byly správně. Tři černé kolíky znamenají, že
jsi barevnou nebo tvarovou část kódu uhodl.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Strany herní desky nemusíš střídat a nemusíš ani nejdřív uhodnout
všechny barvy, než začneš hádat tvary, ani naopak.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Když tajný kód uhodneš (nebo vyčerpáš všechny tipy), klikni na
„Další hráč“ a připrav další kód ze tří kombinací. Hra má osm kódů.
Můžeš hrát proti kamarádovi (pamatuj, že hráč 2 má výhodu), nebo
pro nejtěžší výzvu sčítat body obou hráčů.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Jako příklad si představ tento tajný kód:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>MODRÁ/SRDCE    ČERVENÁ/KÁRO    ŽLUTÁ/OSMIÚHELNÍK</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>Na straně barev hádáš: MODRÁ, ŽLUTÁ, ZELENÁ
Dostaneš jeden černý kolík za modrou, kterou jsi správně uhodl na
prvním místě. Dostaneš také bílý kolík za žlutou na druhém místě,
protože patří na třetí místo.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>Na straně tvarů hádáš: OSMIÚHELNÍK, SRDCE, KÁRO
Za tento tip dostaneš tři bílé kolíky, protože každý tvar v kódu je,
ale žádný není na správném místě.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Když znáš správné tvary nebo barvy, pomůže ti při hádání tabulka
použitých kombinací uprostřed desky.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Ukázkové kolo, na které se jen díváš, spustíš volbou „Spustit ukázku“
v nabídce Informace.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Text návodu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Upozornění</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>Pří&amp;klad</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Pravidla</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Hraješ sám? Zaškrtni Počítač hraje za hráče 2 v nabídce Jména hráčů.
Počítač pak hraje kódy hráče 2 na desce, tah za tahem, a desku ti
vrátí, až svůj kód prolomí. Snadná hádá libovolný ještě možný kód,
Expertní ten nejlepší tip. Jeho hry se zapisují mezi nejlepší
výsledky pod jménem Počítač.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Hrát můžeš i klávesnicí. Tab přechází po desce a šipky po řadě; Enter
nebo mezerník vloží vybraný symbol do prvního volného pole aktuální
řady, nebo zkopíruje symbol z dřívějšího tipu. Delete odebere symbol
z aktuálního tipu. Klávesy 1 až 5 vkládají barvy a 6 až 0 tvary;
bublinová nápověda každého symbolu uvádí jeho klávesy. Enter na
symbolu Tip barev nebo Tip tvarů tip odešle.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Nevíš si rady? Nápověda v nabídce Hra (Ctrl+H) vyplní aktuální řadu
nejlepším tipem, jaký deska dovoluje; Enter ho odešle. Hra, ve které
byla použita nápověda, se nezapíše mezi nejlepší výsledky. Se
zaškrtnutým Zobrazit možnosti každá odpověď řekne, kolik kódů je ještě
možných, tip, který nemohl být kódem, se ukáže a každý hotový kód
porovná tvůj výsledek s výsledkem programu. Vzdát se ukončí stranu, na
které jsi: počítá se za 10, jako by nebyla uhodnuta v osmi tipech.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Tvé jméno</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Gratulujeme! Dostal ses na vytouženou</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>listinu nejlepších. Zadej své jméno.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nový rekord</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Nový rekord v tabulce Hráče 1: bodů %1.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Nový rekord v tabulce Hráče 2: bodů %1.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Nový rekord v tabulce Společně: bodů %1.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Jméno hráče</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Zadej jméno hráče.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Nové jméno hráče</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Vysvětlení k ukázce</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Vítej v ukázce hry Quillion. Jen se díváš, hrát nemusíš. Ukážeme vzorové 2. kolo hráče 1. Ukázku ukončíš kdykoli tlačítkem „Zrušit“ v kterémkoli okně. Když ti některé z těchto oken zakrývá desku, chyť ho myší za lištu nahoře a odsuň ho stranou.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Začneme stranou barev. Přetáhneme symboly z dolní části obrazovky a nastavíme barvy žlutá, fialová a červená. Jen tak naslepo.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Tip odešleme symbolem Tip barev vlevo dole na obrazovce. Jeden bílý kolík znamená, že jsme uhodli jen jednu barvu – a ta je na špatném místě.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Teď přejdeme na stranu tvarů. Přetáhneme symboly tvarů a nastavíme tip na srdce, osmiúhelník, káro.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Symbolem Tip tvarů vpravo dole na obrazovce tip odešleme. Tentokrát to šlo lépe: černý kolík za tvar na správném místě a bílý kolík za další správný tvar – ten je ale na špatném místě.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Jen tak předpokládáme, že v prvním tipu byla správná červená. Červený symbol ale musí pryč ze třetího místa, protože první tip přinesl bílý kolík, ne černý. Přidáme dvě barvy, které jsme ještě nehádali: zelenou a modrou.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>S tímto tipem se moc dál nedostaneme. Jen jeden černý kolík, tedy jedna správná barva na správném místě. Tolik k červené. Červená v tajném kódu být nemůže. Kdyby byla, nemohla by tam být zelená ani modrá, a vlastně ani fialová nebo žlutá. Mohly by tam být jen tři červené symboly. To ale není pravda, protože pak by první tip přinesl jeden černý kolík, ne bílý.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Zpátky na stranu tvarů. Srdce dáme znovu na první místo, protože tipujeme, že právě ono přineslo černý kolík v prvním tipu. Osmiúhelník kvůli bílému kolíku přesuneme na třetí místo. Doprostřed hodíme kříž, protože kříž jsme ještě nehádali.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Úžasné! Bylo to správně. A jen na dva tipy. Hlavně mít známé.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>A teď k věci. Pusťme se do prvního místa. Červená to není, protože červenou jsme z kódu vyřadili. Žlutá to také není, jinak bychom v prvním tipu dostali černý kolík. Je čas podívat se do tabulky použitých kombinací uprostřed desky. Na prvním místě je srdce, a protože modré a zelené srdce už byly použity, vyřadíme modrou a zelenou. Na prvním místě musí být fialová!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Teď musíme vysvětlit černý kolík z druhého tipu. Je to buď zelená uprostřed, nebo modrá na třetím místě. Podle tabulky použitých kombinací můžeme vyřadit modrou, protože modrý osmiúhelník už byl použit. Uprostřed musí být zelená.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Bílý kolík z prvního tipu i černý kolík z druhého tipu jsme vysvětlili. Vyzkoušeli jsme také všech pět barev. Na třetím místě tedy musí být druhý fialový nebo druhý zelený symbol. Cokoli jiného by v dřívějších tipech přineslo víc kolíků. Protože nemáme jak poznat, co je správně, hodíme tam další zelenou.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Naše předpoklady tedy byly správné. Dva černé kolíky za fialový a zelený symbol. Na třetím místě ale musela být fialová, ne zelená. Nedá se vždycky hádat dokonale, ani když znáš většinu tajného kódu.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Dokázali jsme to! Fialová byla na třetím místě. Za toto kolo jsme získali 6 bodů – docela dobré na takhle brzkou fázi hry. Čím víc kombinací je obsazeno, tím je to snazší. Teď bys klikl na „Další hráč“ a připravil desku pro tah dalšího hráče.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Klikni na „OK“ a ukázku ukončíš. Teď jsi připraven hrát!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Probíhá ukázka hry Quillion. Ukončíš ji tlačítkem „Zrušit“ v kterémkoli okně.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Ukázka</translation>
    </message>
</context>
<context>
    <name>ColourMarks</name>
    <message>
        <source>R</source>
        <extracomment>The mark on every red tile, slot and chart cell, for players who cannot tell the colours by hue: the colour&apos;s initial, or its first letters where two colours share one. The five marks must differ; one or two letters.</extracomment>
        <translation>Č</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The mark on every green tile, slot and chart cell.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>Ž</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>F</translation>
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
        <translation>Použití: quillion [volby]
Desková hra pro dva hráče o luštění kódu.

Volby:
  -h, --help     Zobrazí tuto nápovědu a skončí.
  -v, --version  Zobrazí verzi programu a skončí.

Jména a body se ukládají do $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/, když XDG_DATA_HOME není nastavena).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Zkus „quillion --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nečekaný argument „%1“.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>nenalezen žádný displej (není nastavena ani DISPLAY, ani WAYLAND_DISPLAY); spusť hru z pracovního prostředí.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>displej „%1“ nelze otevřít; spusť hru z pracovního prostředí.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>systém oken nešlo spustit: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>emblém</translation>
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
        <translation>prázdné</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>ještě nehodnoceno</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>černý kolík</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>bílý kolík</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>žádný kolík</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>káro</translation>
    </message>
    <message>
        <source>club</source>
        <translation>kříž</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>osmiúhelník</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>srdce</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>červený osmiúhelník</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>zelený osmiúhelník</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>modrý osmiúhelník</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>žlutý osmiúhelník</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>fialový osmiúhelník</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>červené srdce</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>zelené srdce</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>modré srdce</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>žluté srdce</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>fialové srdce</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>červený kříž</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>zelený kříž</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>modrý kříž</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>žlutý kříž</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>fialový kříž</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>červený pik</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>zelený pik</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>modrý pik</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>žlutý pik</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>fialový pik</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>červené káro</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zelené káro</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>modré káro</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>žluté káro</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>fialové káro</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>je na tahu</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>polož sem</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>emblém</translation>
    </message>
    <message>
        <source>used</source>
        <translation>použito</translation>
    </message>
</context>
<context>
    <name>ItemKeys</name>
    <message>
        <source>R</source>
        <extracomment>The key that puts red into the colour row: a letter of the colour&apos;s name, unlike the other nine keys (green, blue, yellow, purple, octagon, heart, club, spade, diamond).</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The key that puts green into the colour row.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The key that puts blue into the colour row.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The key that puts the octagon into the shape row.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The key that puts the heart into the shape row.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The key that puts the club into the shape row.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The key that puts the spade into the shape row.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The key that puts the diamond into the shape row.</extracomment>
        <translation>R</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Hráč 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Hráč 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Společně</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Jméno se ukládá do %1 bajtů: písmeno většiny abeced zabere jeden nebo dva, čínský, japonský nebo korejský znak tři. Znak, který by se nevešel, je odmítnut.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekávaná hodnota po &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Body této hry se nepodařilo uložit</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Nové jméno hráče se nepodařilo uložit</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Jména hráčů se nepodařilo načíst</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Nejlepší výsledky se nepodařilo načíst</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>soubor s daty používá jiný program</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>soubor s daty nebo jeho disk je jen pro čtení</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion nesmí číst ani měnit soubor s daty nebo jeho složku</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>data patří novější verzi Quillionu a tato verze je nemění</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>na jeho místě je soubor, který není souborem s daty Quillionu, a nelze ho odsunout stranou</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>soubor s daty tam nelze vytvořit (v cestě je soubor, cesta je příliš dlouhá nebo chybí domovská složka)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>disk ohlásil chybu</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>soubor s daty nešlo použít</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Deska ukazuje výchozí jména.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Soubor s daty: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Pro soubor s daty není místo: není nastavena ani HOME, ani XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Body a jména, která se dříve nepodařilo uložit, jsou teď uložena.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Soubor s daty nešlo použít, proto byl odsunut stranou a uschován jako %1. Byl založen nový soubor s daty.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Žádný z jeho záznamů nešlo načíst.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Soubor s daty zapsala novější verze Quillionu. Tato verze záznamy zobrazí, ale nemění je, takže nové body a jména se neukládají.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Výsledky a jména, která Quillion uschoval při posledním zavření, jsou nyní uložena.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME je nastaveno na relativní cestu, která neurčuje žádné místo pro soubor s daty</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion je uschová a zkusí to znovu při příštím ukládání a při zavření.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion je uschová a zkusí to znovu při příštím ukládání a při zavření.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Nejlepší výsledky je ukazují jen po dobu tohoto spuštění.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Jméno se ukazuje jen po dobu tohoto spuštění.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Byly převzaty všechny jeho záznamy (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Byla převzata část jeho záznamů (%1 z %2); ostatní nešlo načíst a chybí.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Nešlo převzít žádný z jeho záznamů (0 z %1 nalezených).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Neobsahoval žádné záznamy Quillionu.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME je nastaveno na relativní cestu „%1“, která se podle pravidel pracovní plochy nebere v úvahu.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>V tabulce %1 nešlo načíst %2 uložených hodnot (jiného druhu nebo příliš dlouhých). Nezobrazují se a Quillion je v souboru s daty nechává, jak jsou.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Výsledky a jména, která Quillion uschoval při posledním zavření, zatím nešlo uložit: %1. Zůstávají v %2 a Quillion to zkusí znovu při příštím spuštění.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>výsledky hry, která skončila %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>jméno „%1“ hráče %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion nemohl uložit, co uschoval (%1): %2.
%3

Zkusit je uložit znovu, nebo skončit a přijít o ně?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Skončit bez uložení</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Byla převzata část jeho záznamů (%1 z %2 nalezených); soubor byl poškozen, takže mohou chybět i další.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>V tabulce %1 chybí uložené hodnoty (%2): soubor s daty byl poškozen. Položky, ke kterým patřily, jsou odteď prázdné.</translation>
    </message>
</context>
</TS>
