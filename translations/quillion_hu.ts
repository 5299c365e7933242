<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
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
        <translation>A Marrowby játékcsapat műve</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>A Vantor játékról</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Ez a játék szabad szoftver: a GNU GPL</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>3. vagy későbbi változata szerint</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>másolhatod és módosíthatod. NINCS GARANCIA.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Húzz jeleket a Színek vagy a Formák mezőből, és állíts össze egy tippet.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>A színekkel végeztél. Most találd ki a formákat, hogy teljes legyen a kód.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>A formákkal végeztél. Most találd ki a színeket, hogy teljes legyen a kód.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>A kód teljes. Kattints a „Következő játékos” gombra, és jöhet a következő kör.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>A játék véget ért. Új játékot a menü „Új játék” pontjával kezdhetsz.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Tegyél ide egy jelet, hogy megadd a tipped egyik színét.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Tegyél ide egy jelet, hogy megadd a tipped egyik formáját.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Húzz jeleket a Színek vagy a Formák mezőből, hogy kiegészítsd a tipped.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Húzz további jeleket a Színek vagy a Formák mezőből, hogy kiegészítsd a tipped.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Kattints a Színtipp jelre, és add le ezt a tippet.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Kattints a Formatipp jelre, és add le ezt a tippet.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Elérhető színek és formák</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Menet</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2. játékos</translation>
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
        <translation>Össz.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formák</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Következő játékos</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Dicsőséglista</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>Ú&amp;tmutató</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Bemutató indítása</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Az &amp;1. játékos nevének módosítása</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>A &amp;2. játékos nevének módosítása</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Információ</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>Játékos&amp;nevek</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>A &amp;Zelk névjegye...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (billentyűk: %2 és %3). Az Enter vagy a szóköz az aktuális sor első üres mezőjébe teszi; oda is húzhatod.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Színmező. Az aktuális sorban ide tehetsz egy színt; jobb kattintás, Delete vagy Backspace kiüríti. Kitöltött mező: az Enter vagy a szóköz átmásolja a színét az aktuális sorba, ahogy az áthúzás is. A nyílbillentyűkkel lépkedhetsz a mezők között.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Formamező. Az aktuális sorban ide tehetsz egy formát; jobb kattintás, Delete vagy Backspace kiüríti. Kitöltött mező: az Enter vagy a szóköz átmásolja a formáját az aktuális sorba, ahogy az áthúzás is. A nyílbillentyűkkel lépkedhetsz a mezők között.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Leadja az aktuális színsor tippjét, amint megtelt (Enter vagy szóköz).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Leadja az aktuális formasor tippjét, amint megtelt (Enter vagy szóköz).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Kiüríti a táblákat a következő játékos körére, amint a kód teljes (Enter vagy szóköz).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Betétel a tippbe</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Ezt a jelet az aktuális sor első üres mezőjébe teszi.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Mező kiürítése</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Kiveszi a jelet az aktuális sor ezen mezőjéből.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 fekete</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>%1 fehér</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>nincs pötty</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formák</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>%1. színsor, %2. mező</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>%1. formasor, %2. mező</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>%1. színsor, %2. pötty</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>%1. formasor, %2. pötty</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>Színek mező</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>Formák mező</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>%1 körjelzője</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1 pontszáma</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Színtipp</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Formatipp</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, %2. menet</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1 összpontszáma</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Ezt a választást nem sikerült menteni ide: %1, ezért csak a játék bezárásáig érvényes.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>A számítógép játssza a körét.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>A számítógé&amp;p a 2. játékos</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Könnyű</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Szakértő</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, %2. sor: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 ide: %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 kiürítve.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>A színsor megtelt.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>A formasor megtelt.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>A színek oldala véget ért.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>A formák oldala véget ért.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 pontja %2; összesen %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Új játék.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>A bemutató véget ért.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>%1. színsor</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>%1. formasor</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; %2. mező</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, billentyűk: %2 és %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>kész</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>soron van</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>vár</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>táblázat</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, kiosztva</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, kizárva</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Még lehetséges: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Feladod a kód színeit? 10-nek számítanak, mint a nyolc tippből meg nem talált színek.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Feladod a kód formáit? 10-nek számítanak, mint a nyolc tippből meg nem talált formák.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Súgás: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Még %1 színkód lehetséges.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Még 1 színkód lehetséges.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Még %1 formakód lehetséges.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Még 1 formakód lehetséges.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Ez a tipp nem lehetett a kód: a(z) %1. sor kizárta.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Ez a tipp nem lehetett a kód: a táblázat kizárta.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Ez a tipp nem lehetett a kód: a formákra kapott válaszok kizárták.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Ez a tipp nem lehetett a kód: a színekre kapott válaszok kizárták.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Az eredményed ennél a kódnál: %1; a megoldóé %2 lett volna.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Az eredményed ennél a kódnál: %1, ugyanannyi, mint a megoldóé.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>Ebben a játékban súgást használtál, ezért nem kerül a dicsőséglistára.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>A színeket feladtad.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>A formákat feladtad.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Súgás</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>&amp;Lehetőségek mutatása</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Feladás</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Legfeljebb %1 karaktert írj be.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Rendszermenü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Ezzel kilépsz a folyamatban lévő játékból. Biztosan ki akarsz lépni?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Ezzel újraindítod a folyamatban lévő játékot. Biztosan elölről kezded?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Ezzel befejezed a folyamatban lévő játékot, és elindul egy bemutató. Megnézed a bemutatót?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Játszott</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Dicsőséglista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Dicsőséglista</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Együtt</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>&amp;1. játékos</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>&amp;2. játékos</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>yyyy. MMMM d.</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 pont, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>A Quillion egy papíron, ceruzával játszott kódfejtő játékból nőtt ki,
amellyel sok hosszú estét töltöttünk. Ingyenes: másold le, és add
tovább bárkinek, aki szeret kódot fejteni, csak senkinek ne kelljen
fizetnie érte.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Ezt a játékot azért írtam, hogy tanuljak belőle. Ez bőven elég
jutalom egy olyan területen, ahol a szakmai frissesség sokkal
fontosabb a következő fizetésnél.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>módon. Nem tudom garantálni, hogy az általad látott változat
változatlan. Ezért azt ajánlom, hogy minden fájlt ellenőrizz
víruskeresővel. Vírusvédelmet is ajánlok, főleg ha olyan szoftvert
indítasz először, amely nem bolti, fóliázott dobozból származik.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Nem vállalok felelősséget semmilyen számítógépes gondért, amely a
Quillion használata miatt érhet. Nem tudom elképzelni, hogy bármi
szörnyűség történne, de ezt a nyilatkozatot muszáj ide írnom.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Köszönöm, hogy játszottál.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Írta a Marrowby játékcsapat, Marrowby, 1996. november.
A véleményedet a Marrowby játékcsapatnak küldd.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>A Quillion 25 szín–forma párosításból álló készlet köré épül. Ezek
közül hármat kiválaszt és elrejt a gép kódként, amelyet a játékosnak
ki kell találnia.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>A színeket és a formákat külön kell kitalálni. Lényegében két külön
kódot találsz ki: egyet három színből és egyet három formából. Mivel
azonban minden szín–forma párosítás csak egyszer fordulhat elő egy
játékban, a rossz tippeket gyakran kizárhatod, ha tudod, mely
párosítások szerepeltek már. Ez főleg a játék vége felé fontos.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Az elérhető párosításokat a játéktábla közepén lévő táblázat mutatja.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Tipphez húzd a jeleket a két alsó sarokból a játéktábla kiemelt
részére, így választasz ki három színt vagy formát. Ha jobb gombbal
egy jelre kattintasz, kiveszed az aktuális tippből. Szín- és formajeleket
korábbi tippekből vagy az aktuális tippből is húzhatsz. Ha elégedett
vagy a tippeddel, kattints a jeltartók mellett lévő Színtipp vagy
Formatipp jelre.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>A program fekete vagy fehér pöttyökkel válaszol a tipped mellett.
Minden fekete pötty azt jelzi, hogy egy tippelt szín vagy forma benne
van a titkos kódban, és a helyén áll. Minden fehér pötty azt jelzi,
hogy egy tippelt szín vagy forma benne van a titkos kódban, de rossz
helyen áll. A pöttyök nem árulják el, mely színek vagy formák voltak
jók. Három fekete pötty azt jelzi, hogy a kód szín- vagy formarészét
eltaláltad.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Nem kell váltogatnod a játéktábla két oldalát, és azt sem kell, hogy
előbb az összes színt kitaláld, mielőtt a formákat tippeled, vagy
fordítva.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Ha kitaláltad a titkos kódot (vagy elfogytak a tippjeid), kattints a
„Következő játékos” gombra, és jön a következő, három párosításból álló
kód. Egy játékban nyolc kód van. Játszhatsz egy barátod ellen (ne
feledd, hogy a 2. játékos előnyben van), vagy a legnagyobb kihívásként
összeadhatod a két játékos pontjait.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Példaként képzeld el ezt a titkos kódot:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>KÉK/KŐR    PIROS/KÁRÓ    SÁRGA/NYOLCSZÖG</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>A színek oldalán ezt tippeled: KÉK, SÁRGA, ZÖLD
Egy fekete pöttyöt kapsz a kékért, amelyet jól tippeltél az első
helyre. Egy fehér pöttyöt is kapsz a második helyen álló sárgáért,
mert annak a harmadik helyen volna a helye.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>A formák oldalán ezt tippeled: NYOLCSZÖG, KŐR, KÁRÓ
Erre a tippre három fehér pöttyöt kapsz, mert mindegyik forma benne
van a kódban, de egyik sincs a helyén.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Ha már ismered a jó formákat vagy színeket, a tábla közepén lévő, a
felhasznált párosításokat mutató táblázat segít a tippelésben.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Egy megnézhető bemutatómenetet az Információ menü „Bemutató indítása”
pontjával indíthatsz.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Útmutató szövege</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Útmutató</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Nyilatkozat</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Példa</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Szabályok</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Egyedül játszol? Jelöld be A számítógép a 2. játékos pontot a
Játékosnevek menüben. Ekkor a számítógép játssza a 2. játékos kódjait
a táblán, lépésről lépésre, és a kódja megfejtése után visszaadja
neked a táblát. A Könnyű bármely még lehetséges kódot tippel, a
Szakértő a legjobbat. A játszmái Számítógép néven kerülnek a
ranglistákra.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Billentyűzettel is játszhatsz. A Tab körbejár a táblán, a nyilak egy
sor mentén lépnek; az Enter vagy a Szóköz a kiválasztott jelet az
aktuális sor első üres mezőjébe teszi, vagy átvesz egy jelet egy
korábbi tippből. A Delete kivesz egy jelet az aktuális tippből. Az 1–5
billentyűk a színeket, a 6–0 a formákat teszik le; minden jel
buboréksúgója megadja a billentyűit. Az Enter a Színtipp vagy a
Formatipp jelen leadja a tippet.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Elakadtál? A Játék menü Súgás pontja (Ctrl+H) kitölti az aktuális
sort a legjobb tippel, amit a tábla enged; az Enter leadja. Az a játék,
amelyben súgást használtál, nem kerül a dicsőséglistára. Ha a
Lehetőségek mutatása be van jelölve, minden válasz megmondja, hány kód
lehetséges még, a program jelzi a tippet, amely nem lehetett a kód, és
minden kész kódnál összeveti az eredményedet a sajátjával. A Feladás
lezárja azt az oldalt, ahol tartasz: 10-nek számít, mintha nyolc
tippből sem találtad volna meg.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Neved</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Gratulálok! Felkerültél a vágyott</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>dicsőséglistára. Írd be a neved.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Új rekord</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Új csúcs az 1. játékos táblázatában: %1 pont.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Új csúcs a 2. játékos táblázatában: %1 pont.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Új csúcs az Együtt táblázatban: %1 pont.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Játékosnév</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Írd be a játékos nevét.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Új játékosnév</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>A bemutató magyarázata</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Üdv a Quillion bemutatójában! Itt csak nézel, játszanod nem kell. Egy 2. menetet mutatunk be az 1. játékos számára. A bemutatót bármelyik ablakban a „Mégse” gombbal befejezheted. Ha valamelyik ablak eltakarja a táblát, fogd meg egérrel a tetején lévő sávot, és húzd félre.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>A színek oldalával kezdünk. A képernyő aljáról áthúzzuk a jeleket, és a sárga, a lila és a piros színt állítjuk be. Csak úgy vaktában.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>A tippet a képernyő bal alsó részén lévő Színtipp jellel adjuk le. Egy fehér pötty azt jelenti, hogy csak egy színt találtunk el – és az is rossz helyen áll.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Most átmegyünk a formák oldalára. A formajeleket áthúzva a tippet kőr, nyolcszög, káró sorrendre állítjuk.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>A tippet a képernyő jobb alsó részén lévő Formatipp jellel adjuk le. Ezúttal jobban ment: egy fekete pötty egy helyén álló formáért, és egy fehér pötty egy másik jó formáért – ez viszont rossz helyen áll.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Találomra feltételezzük, hogy az első tippben a piros volt a jó szín. A piros jelet azonban el kell vinnünk a harmadik helyről, mert az első tipp fehér pöttyöt hozott, nem feketét. Hozzávesszük a két még nem tippelt színt, a zöldet és a kéket.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Ezzel a tippel nem jutunk sokkal előbbre. Csak egy fekete pötty, vagyis egy jó szín a jó helyen. Ennyit a pirosról. A piros nem lehet a titkos kódban. Ha benne volna, nem lehetne benne se zöld, se kék, de lila vagy sárga sem. Csak három piros jel lehetne. Ez pedig nem igaz, mert akkor az első tipp egy fekete pöttyöt hozott volna, nem egy fehéret.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Vissza a formák oldalára. A kőrt ismét az első helyre tesszük, mert úgy tippeljük, hogy az első tippben ez hozta a fekete pöttyöt. A nyolcszöget a fehér pötty miatt a harmadik helyre tesszük. Középre bedobunk egy treffet, mert treffet még nem tippeltünk.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Hihetetlen! Ez talált. Ráadásul csak két tippből. Ismeretség kell hozzá.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Most jöjjön a lényeg. Nézzük az első helyet. Nem piros, mert a pirosat kizártuk a kódból. Nem is sárga, mert akkor az első tippre fekete pöttyöt kaptunk volna. Ideje megnézni a tábla közepén a felhasznált párosítások táblázatát. Az első helyen kőr áll, és mivel a kék és a zöld kőr már szerepelt, a kék és a zöld kiesik. Az első hely csak lila lehet!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Most meg kell magyaráznunk a második tipp fekete pöttyét. Vagy zöld van középen, vagy kék a harmadik helyen. A felhasznált párosítások táblázata szerint a kék kiesik, mert a kék nyolcszög már szerepelt. Középen zöldnek kell lennie.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Az első tipp fehér pöttyét és a második tipp fekete pöttyét megmagyaráztuk. Mind az öt színt kipróbáltuk. A harmadik helyen tehát egy második lila vagy egy második zöld jel áll. Bármi más több pöttyöt hozott volna a korábbi tippekben. Mivel nem tudhatjuk, melyik a jó, bedobunk még egy zöldet.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Nos, a feltevéseink helyesek voltak. Két fekete pötty a lila és a zöld jelért. A harmadik helyen azonban lila lehetett, nem zöld. Nem lehet mindig tökéletesen tippelni, még akkor sem, ha a titkos kód nagy részét ismered.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Sikerült! A harmadik helyen lila volt. Ezért a menetért 6 pontot kaptunk – ilyen korán a játékban ez egész jó. Minél több párosítás fogy el, annál könnyebb. Most a „Következő játékos” gombra kattintanál, hogy a tábla készen álljon a következő játékos körére.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Kattints az „OK” gombra, és a bemutató véget ér. Készen állsz a játékra!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>A Quillion bemutatója fut. Bármelyik ablakban a „Mégse” gombbal kiléphetsz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Bemutató</translation>
    </message>
</context>
<context>
    <name>ColourMarks</name>
    <message>
        <source>R</source>
        <extracomment>The mark on every red tile, slot and chart cell, for players who cannot tell the colours by hue: the colour&apos;s initial, or its first letters where two colours share one. The five marks must differ; one or two letters.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The mark on every green tile, slot and chart cell.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>S</translation>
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
        <translation>Használat: quillion [kapcsolók]
Kódfejtő táblás játék két játékosnak.

Kapcsolók:
  -h, --help     Ezt a súgót mutatja, majd kilép.
  -v, --version  A program változatát mutatja, majd kilép.

A nevek és pontok helye: $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/, ha az XDG_DATA_HOME nincs beállítva).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Próbáld ezt: „quillion --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>nem található kijelző (sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva); asztali munkamenetből indítsd a játékot.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>a(z) „%1” kijelző nem nyitható meg; asztali munkamenetből indítsd a játékot.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>az ablakrendszert nem sikerült elindítani: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>embléma</translation>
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
        <translation>üres</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>még nincs értékelve</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>fekete pötty</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>fehér pötty</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>nincs pötty</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>káró</translation>
    </message>
    <message>
        <source>club</source>
        <translation>treff</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pikk</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>nyolcszög</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>kőr</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>piros nyolcszög</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>zöld nyolcszög</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>kék nyolcszög</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>sárga nyolcszög</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>lila nyolcszög</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>piros kőr</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>zöld kőr</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>kék kőr</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>sárga kőr</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>lila kőr</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>piros treff</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>zöld treff</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>kék treff</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>sárga treff</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>lila treff</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>piros pikk</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>zöld pikk</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>kék pikk</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>sárga pikk</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>lila pikk</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>piros káró</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zöld káró</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>kék káró</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>sárga káró</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>lila káró</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>vár</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>soron van</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>ide tedd</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>embléma</translation>
    </message>
    <message>
        <source>used</source>
        <translation>felhasználva</translation>
    </message>
</context>
<context>
    <name>ItemKeys</name>
    <message>
        <source>R</source>
        <extracomment>The key that puts red into the colour row: a letter of the colour&apos;s name, unlike the other nine keys (green, blue, yellow, purple, octagon, heart, club, spade, diamond).</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The key that puts green into the colour row.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The key that puts blue into the colour row.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The key that puts the octagon into the shape row.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The key that puts the heart into the shape row.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The key that puts the club into the shape row.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The key that puts the spade into the shape row.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The key that puts the diamond into the shape row.</extracomment>
        <translation>A</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2. játékos</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Együtt</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Egy név %1 bájton tárolódik: a legtöbb ábécé egy betűje egy vagy két bájtot foglal, egy kínai, japán vagy koreai írásjel hármat. Az a karakter, amely már nem férne el, el lesz utasítva.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Váratlan érték ez után: „%1”.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>A játék pontjait nem sikerült menteni</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Az új játékosnevet nem sikerült menteni</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>A játékosneveket nem sikerült beolvasni</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>A dicsőséglistát nem sikerült beolvasni</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>az adatfájlt egy másik program használja</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>az adatfájl vagy a lemeze csak olvasható</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>a Quillion nem olvashatja és nem módosíthatja az adatfájlt vagy a mappáját</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>a lemez megtelt</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>az adatok a Quillion egy újabb változatáé, és ez a változat nem módosítja őket</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>a helyén egy olyan fájl áll, amely nem a Quillion adatfájlja, és nem tehető félre</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>az adatfájl ott nem hozható létre (egy fájl útban van, az útvonal túl hosszú, vagy nincs saját mappa)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>a lemez hibát jelzett</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>az adatfájlt nem sikerült használni</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>A tábla az alapértelmezett neveket mutatja.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Adatfájl: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Nincs hely adatfájlnak: sem a HOME, sem az XDG_DATA_HOME nincs beállítva.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>A korábban nem menthető pontok és nevek most mentésre kerültek.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Az adatfájlt nem sikerült használni, ezért félretettük, és %1 néven megőriztük. Új adatfájl indult.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Egyetlen bejegyzését sem sikerült beolvasni.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Az adatfájlt a Quillion egy újabb változata írta. Ez a változat megmutatja a bejegyzéseket, de nem módosítja őket, így az új pontok és nevek nem kerülnek mentésre.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Az eredmények és nevek, amelyeket a Quillion a legutóbbi bezáráskor megőrzött, most el vannak mentve.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>A HOME relatív útvonalra van állítva, amely nem jelöl ki helyet az adatfájlnak</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>A Quillion megőrzi őket, és a következő mentéskor, valamint bezáráskor újra megpróbálja.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>A Quillion megőrzi, és a következő mentéskor, valamint bezáráskor újra megpróbálja.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>A dicsőséglista csak ebben a futásban mutatja őket.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>A név csak ebben a futásban látszik.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Minden bejegyzését átvettük (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Bejegyzéseinek egy részét átvettük (%1 / %2); a többit nem sikerült beolvasni, és hiányzik.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Egyetlen bejegyzését sem sikerült átvenni (0 a talált %1 közül).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Nem tartalmazott Quillion-bejegyzéseket.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>Az XDG_DATA_HOME a(z) „%1” relatív útvonalra van állítva, amelyet az asztali környezet szabályai szerint figyelmen kívül hagyunk.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>A(z) %1 táblázatban %2 tárolt értéket nem sikerült beolvasni (más fajtájú vagy túl hosszú). Ezek nem látszanak, és a Quillion változatlanul hagyja őket az adatfájlban.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Az eredményeket és neveket, amelyeket a Quillion a legutóbbi bezáráskor megőrzött, még nem sikerült elmenteni: %1. A(z) %2 fájlban maradnak, és a Quillion a következő indításkor újra megpróbálja.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>a(z) %1 időpontban véget ért játék eredményei</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>a(z) %2. játékos „%1” neve</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>A Quillion nem tudta elmenteni, amit megőrzött (%1): %2.
%3

Újra megpróbálja menteni őket, vagy kilép, és elvesznek?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Kilépés mentés nélkül</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Bejegyzéseinek egy részét átvettük (%1 a talált %2 közül); a fájl sérült volt, így mások is hiányozhatnak.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>A(z) %1 táblázatból %2 tárolt érték hiányzik: az adatfájl sérült volt. A bejegyzések, amelyekhez tartoztak, mostantól üresek.</translation>
    </message>
</context>
</TS>
