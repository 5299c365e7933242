<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Door Marrowby’s spellenteam</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Over het spel Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Dit spel is vrije software: je mag het</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>kopiëren en wijzigen onder de GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>versie 3 of later. Er is GEEN GARANTIE.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Sleep symbolen uit het vak Kleuren of Vormen om een poging samen te stellen.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Je bent klaar met de kleuren. Raad nu de vormen om de code af te maken.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Je bent klaar met de vormen. Raad nu de kleuren om de code af te maken.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>De code is compleet. Klik op ‘Volgende speler’ om door te gaan naar de volgende beurt.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Het spel is afgelopen. Kies ‘Nieuw spel’ in het menu om een nieuw spel te beginnen.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Zet hier een symbool neer om een van de kleuren van je poging te kiezen.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Zet hier een symbool neer om een van de vormen van je poging te kiezen.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Sleep symbolen uit het vak Kleuren of Vormen om je poging af te maken.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Sleep nog meer symbolen uit het vak Kleuren of Vormen om je poging af te maken.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Klik op het symbool Kleurpoging om deze poging in te dienen.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Klik op het symbool Vormpoging om deze poging in te dienen.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Beschikbare kleuren en vormen</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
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
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Volgende speler</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructies</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Uitleg starten</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Naam van speler &amp;1 wijzigen</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Naam van speler &amp;2 wijzigen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informatie</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>Spelers&amp;namen</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;Over Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (toetsen %2 en %3). Enter of spatie zet het in het eerste lege vak van de huidige rij; je kunt het er ook heen slepen.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Kleurvak. Zet in de huidige rij hier een kleur neer; rechtsklikken, Delete of Backspace maakt het vak leeg. Een gevuld vak: Enter of spatie kopieert de kleur naar de huidige rij, net als erheen slepen. Met de pijltjestoetsen ga je van vak naar vak.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Vormvak. Zet in de huidige rij hier een vorm neer; rechtsklikken, Delete of Backspace maakt het vak leeg. Een gevuld vak: Enter of spatie kopieert de vorm naar de huidige rij, net als erheen slepen. Met de pijltjestoetsen ga je van vak naar vak.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Dient de poging van de huidige kleurenrij in zodra die vol is (Enter of spatie).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Dient de poging van de huidige vormenrij in zodra die vol is (Enter of spatie).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Maakt de borden leeg voor de beurt van de volgende speler zodra de code compleet is (Enter of spatie).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>In de poging zetten</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Zet dit symbool in het eerste lege vak van de huidige rij.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Vak leegmaken</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Haalt het symbool uit dit vak van de huidige rij.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 zwart</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>%1 wit</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>geen pinnen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>kleurenrij %1, vak %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>vormenrij %1, vak %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>kleurenrij %1, pin %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>vormenrij %1, pin %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>vak Kleuren</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>vak Vormen</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>beurtaanwijzer van %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>punten van %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Kleurpoging</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Vormpoging</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, ronde %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>totaal aantal punten van %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Deze keuze kon niet worden bewaard in %1; ze geldt alleen tot het spel wordt gesloten.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>De computer speelt zijn beurt.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Computer speelt speler 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, rij %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 leeggemaakt.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>De kleurenrij is vol.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>De vormenrij is vol.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>De kleurenkant is klaar.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>De vormenkant is klaar.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 scoort %2; totaal %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>De uitleg is voorbij.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>kleurenrij %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>vormenrij %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; vak %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, toetsen %2 en %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>aan de beurt</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wacht</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>overzicht</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, uitgedeeld</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, uitgesloten</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Nog mogelijk: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>De kleuren van deze code opgeven? Ze tellen 10, zoals kleuren die in acht pogingen niet gevonden zijn.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>De vormen van deze code opgeven? Ze tellen 10, zoals vormen die in acht pogingen niet gevonden zijn.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Er zijn nog %1 kleurcodes mogelijk.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Er is nog 1 kleurcode mogelijk.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Er zijn nog %1 vormcodes mogelijk.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Er is nog 1 vormcode mogelijk.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Deze poging kon de code niet zijn: rij %1 sloot hem uit.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Deze poging kon de code niet zijn: de tabel sloot hem uit.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Deze poging kon de code niet zijn: de antwoorden voor de vormen sloten hem uit.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Deze poging kon de code niet zijn: de antwoorden voor de kleuren sloten hem uit.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Je score voor deze code: %1; die van de oplosser was %2 geweest.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Je score voor deze code: %1, net als die van de oplosser.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>In dit spel is een hint gebruikt, dus het komt niet in de topscores.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Kleuren opgegeven.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Vormen opgegeven.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>&amp;Mogelijkheden tonen</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Opgeven</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Voer niet meer dan %1 tekens in.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Systeemmenu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Hiermee sluit je het huidige spel af. Wil je echt stoppen?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Hiermee begin je het huidige spel opnieuw. Wil je opnieuw beginnen?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Hiermee beëindig je het huidige spel en start je een uitleg. Wil je de uitleg zien?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Gespeeld</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Samen</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Speler &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Speler &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 punten, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion is ontstaan uit een codespel met pen en papier dat we op vele
lange avonden speelden. Het is gratis: kopieer het en geef het door aan
iedereen die graag codes kraakt, zolang niemand ervoor hoeft te betalen.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Ik heb dit spel geschreven om ervan te leren. Dat is beloning genoeg
in een vak waarin technisch bijblijven veel belangrijker is dan het
volgende salaris.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>manier. Ik kan niet garanderen dat de versie die je ziet onveranderd
is. Daarom raad ik je aan alle bestanden met een virusscanner te
controleren. Ik raad ook een virusbeschermingsprogramma aan, vooral
als je software die niet in de winkel is gekocht voor het eerst start.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Ik aanvaard geen aansprakelijkheid voor computerproblemen die je
zou kunnen krijgen door Quillion te spelen. Ik kan me niet voorstellen
dat er iets vreselijks gebeurt, maar deze verklaring moet ik nu eenmaal
opnemen.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Bedankt voor het spelen.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Geschreven door het spellenteam van Marrowby, Marrowby, november 1996.
Stuur je opmerkingen naar het spellenteam van Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion draait om een set van 25 combinaties van kleur en vorm.
Drie van deze combinaties worden gekozen en verborgen als een code
die de speler moet raden.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Kleuren en vormen worden apart geraden. Eigenlijk raad je twee
verschillende codes: een van drie kleuren en een van drie vormen. Maar
omdat elke combinatie van kleur en vorm maar één keer in een spel kan
voorkomen, kun je foute pogingen vaak uitsluiten als je weet welke
combinaties al geweest zijn. Dat is vooral laat in het spel belangrijk.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>De beschikbare combinaties staan in de tabel in het midden van het
speelbord.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Voor een poging sleep je de symbolen uit de beide hoeken onderaan naar
het gemarkeerde deel van het speelbord en kies je zo drie kleuren of
vormen. Met een rechtsklik op een symbool haal je het weer uit de
huidige poging. Je kunt kleur- en vormsymbolen ook uit eerdere pogingen
of de huidige poging slepen. Ben je tevreden met je poging, klik dan
op het symbool Kleurpoging of Vormpoging naast de vakken met symbolen.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Het programma antwoordt met zwarte of witte pinnen naast je poging.
Elke zwarte pin betekent dat een geraden kleur of vorm in de geheime
code zit en op de juiste plaats staat. Elke witte pin betekent dat een
geraden kleur of vorm in de geheime code zit, maar op een verkeerde
plaats staat. De pinnen verraden niet welke kleuren of vormen goed
waren. Drie zwarte pinnen betekenen dat je het kleur- of vormdeel van
de code goed hebt geraden.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Je hoeft de kanten van het speelbord niet af te wisselen en je hoeft
ook niet eerst alle kleuren te raden voordat je de vormen raadt, of
andersom.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Heb je de geheime code goed geraden (of al je pogingen gebruikt), klik
dan op ‘Volgende speler’ om de volgende code van drie combinaties klaar
te zetten. Een spel heeft acht codes. Je kunt tegen een vriend spelen
(bedenk dat speler 2 in het voordeel is) of voor de ultieme uitdaging
de punten van beide spelers optellen.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Stel je bijvoorbeeld deze geheime code voor:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>BLAUW/HART    ROOD/RUIT    GEEL/ACHTHOEK</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>Aan de kleurenkant raad je: BLAUW, GEEL, GROEN
Je krijgt een zwarte pin voor blauw, dat je goed op de eerste plaats
hebt geraden. Je krijgt ook een witte pin voor geel op de tweede
plaats, omdat het op de derde plaats hoort.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>Aan de vormenkant raad je: ACHTHOEK, HART, RUIT
Voor die poging krijg je drie witte pinnen, want elke vorm zit in de
code, maar geen enkele staat op de juiste plaats.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Ken je de juiste vormen of kleuren, dan helpt de tabel met gebruikte
combinaties in het midden van het bord je bij het raden.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Een ronde om naar te kijken vind je onder ‘Uitleg starten’ in het menu
Informatie.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Instructietekst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Verklaring</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>Voor&amp;beeld</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Regels</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Speel je alleen? Vink Computer speelt speler 2 aan in het menu
Spelersnamen. De computer speelt dan de codes van speler 2 op het bord,
zet voor zet, en laat het bord aan jou als zijn code gekraakt is.
Makkelijk raadt een code die nog kan; Expert de beste gok die er is.
Zijn spellen komen in de topscores onder de naam Computer.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Je kunt ook met het toetsenbord spelen. Tab gaat rond over het bord en
de pijltjestoetsen langs een rij; Enter of spatie zet het gekozen
symbool in het eerste lege vak van de huidige rij, of neemt een symbool
over uit een eerdere poging. Delete haalt een symbool uit de huidige
poging. De toetsen 1 tot 5 zetten de kleuren en 6 tot 0 de vormen, en de
tooltip van elk symbool noemt zijn toetsen. Enter op het symbool
Kleurpoging of Vormpoging dient de poging in.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Vast? Hint in het menu Spel (Ctrl+H) vult de huidige rij met de beste
poging die het bord toelaat; druk op Enter om hem in te dienen. Een spel
waarin een hint is gebruikt, komt niet in de topscores. Met Mogelijkheden
tonen aangevinkt zegt elk antwoord hoeveel codes nog mogelijk zijn, wordt
een poging die de code niet kon zijn aangewezen en vergelijkt elke
afgeronde code je score met die van het programma. Opgeven beëindigt de
kant waar je bent: die telt 10, alsof hij in acht pogingen niet gevonden
is.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Gefeliciteerd! Je staat op de felbegeerde</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>lijst met topscores. Voer je naam in.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nieuwe topscore</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Een nieuwe topscore in de tabel van Speler 1: %1 punten.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Een nieuwe topscore in de tabel van Speler 2: %1 punten.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Een nieuwe topscore in de tabel Samen: %1 punten.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Voer de spelersnaam in.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Nieuwe spelersnaam</translation>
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
        <translation>Toelichting bij de uitleg</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Welkom bij de uitleg van Quillion. Je kijkt alleen toe, meespelen hoeft niet. We laten een voorbeeld zien van ronde 2 voor speler 1. Wil je de uitleg stoppen, klik dan bij een willekeurige melding op ‘Annuleren’. Zit een van deze meldingen je zicht op het bord in de weg, sleep hem dan met de muis aan de balk bovenaan opzij.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>We beginnen aan de kleurenkant. We slepen de symbolen van onderaan het scherm en kiezen de kleuren geel, paars en rood. Gewoon een gok in het wilde weg.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>We dienen de poging in met het symbool Kleurpoging linksonder op het scherm. Eén witte pin betekent dat we maar één kleur goed hebben, en die staat op de verkeerde plaats.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Nu gaan we naar de vormenkant. We slepen de vormsymbolen erheen en zetten de poging op hart, achthoek, ruit.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Met het symbool Vormpoging rechtsonder op het scherm dienen we de poging in. Dit keer ging het beter: een zwarte pin voor een vorm op de juiste plaats en een witte pin voor nog een goede vorm, die wel op de verkeerde plaats staat.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>We nemen zomaar aan dat rood bij de eerste poging de goede kleur was. Maar het rode symbool moet weg van de derde plaats, want de eerste poging leverde een witte pin op, geen zwarte. Daarbij nemen we de twee kleuren die we nog niet geraden hebben: groen en blauw.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Met deze poging komen we niet veel verder. Maar één zwarte pin, dus één goede kleur op de goede plaats. Dat was het dan voor rood. Rood kan niet in de geheime code zitten. Anders kon er geen groen of blauw zijn, en trouwens ook geen paars of geel. Dan waren er alleen drie rode symbolen. Dat klopt niet, want dan had de eerste poging een zwarte pin opgeleverd, geen witte.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Terug naar de vormenkant. We zetten het hart weer op de eerste plaats, omdat we denken dat het bij de eerste poging de zwarte pin opleverde. De achthoek gaat vanwege de witte pin naar de derde plaats. In het midden gooien we een klaver, omdat we klaver nog niet geraden hebben.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Geweldig! Dat was goed. En dat in maar twee pogingen. Het is maar net wie je kent.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Nu wordt het serieus. We pakken de eerste plaats aan. Rood is het niet, want rood hebben we uit de code geschrapt. Geel is het ook niet, want dan hadden we bij de eerste poging een zwarte pin gekregen. Tijd om in de tabel met gebruikte combinaties in het midden van het bord te kijken. Op de eerste plaats staat een hart, en omdat het blauwe en het groene hart al gebruikt zijn, vallen blauw en groen af. De eerste plaats moet paars zijn!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Nu moeten we de zwarte pin van de tweede poging verklaren. Het is ofwel groen in het midden, ofwel blauw op de derde plaats. Volgens de tabel met gebruikte combinaties valt blauw af, want de blauwe achthoek is al gebruikt. Groen moet in het midden staan.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>De witte pin van de eerste poging en de zwarte pin van de tweede hebben we verklaard. We hebben ook alle vijf de kleuren geprobeerd. Op de derde plaats moet dus een tweede paars of een tweede groen symbool staan. Al het andere had bij de eerdere pogingen meer pinnen opgeleverd. Welke van de twee het is, kunnen we niet weten, dus gooien we er nog een groen in.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Tja, onze aannames klopten. Twee zwarte pinnen voor het paarse en het groene symbool. Maar op de derde plaats moest kennelijk paars staan, niet groen. Je kunt niet altijd perfect raden, ook niet als je het grootste deel van de geheime code kent.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Gelukt! Paars stond op de derde plaats. Voor deze ronde krijgen we 6 punten, best goed voor zo vroeg in het spel. Het wordt makkelijker naarmate er meer combinaties gebruikt zijn. Nu zou je op ‘Volgende speler’ klikken om het bord klaar te maken voor de beurt van de volgende speler.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Klik op ‘OK’ om de uitleg te beëindigen. Je bent klaar voor het spel!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>De uitleg van Quillion loopt. Met ‘Annuleren’ bij elke melding kun je stoppen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Uitleg</translation>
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
        <translation>Ge</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>P</translation>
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
        <translation>Gebruik: quillion [opties]
Een bordspel voor twee spelers waarin je een code kraakt.

Opties:
  -h, --help     Deze hulp tonen en afsluiten.
  -v, --version  De versie van het programma tonen en afsluiten.

Namen en punten staan in $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ als XDG_DATA_HOME niet is ingesteld).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Probeer ‘quillion --help’.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld); start het spel vanuit een desktopsessie.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>het beeldscherm ‘%1’ kan niet worden geopend; start het spel vanuit een desktopsessie.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>het venstersysteem kon niet worden gestart: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>embleem</translation>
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
        <translation>leeg</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>nog niet beoordeeld</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>zwarte pin</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>witte pin</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>geen pin</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ruit</translation>
    </message>
    <message>
        <source>club</source>
        <translation>klaver</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>schoppen</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>achthoek</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>rode achthoek</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>groene achthoek</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>blauwe achthoek</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>gele achthoek</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>paarse achthoek</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>rood hart</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>groen hart</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>blauw hart</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>geel hart</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>paars hart</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>rode klaver</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>groene klaver</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>blauwe klaver</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>gele klaver</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>paarse klaver</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>rode schoppen</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>groene schoppen</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>blauwe schoppen</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>gele schoppen</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>paarse schoppen</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>rode ruit</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>groene ruit</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blauwe ruit</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>gele ruit</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>paarse ruit</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wacht</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>aan de beurt</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>hier neerzetten</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>embleem</translation>
    </message>
    <message>
        <source>used</source>
        <translation>gebruikt</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The key that puts the octagon into the shape row.</extracomment>
        <translation>A</translation>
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
        <translation>U</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Samen</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Een naam wordt in %1 bytes bewaard: een letter van de meeste alfabetten neemt er een of twee in, een Chinees, Japans of Koreaans teken drie. Een teken dat niet meer past, wordt geweigerd.</translation>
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
        <translation>Onbekende optie: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>De punten van dit spel konden niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>De nieuwe spelersnaam kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>De spelersnamen konden niet worden gelezen</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>De topscores konden niet worden gelezen</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>het gegevensbestand wordt door een ander programma gebruikt</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>het gegevensbestand of de schijf ervan is alleen-lezen</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion mag het gegevensbestand of de map ervan niet lezen of wijzigen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>de gegevens zijn van een nieuwere versie van Quillion, en deze versie wijzigt ze niet</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>op zijn plaats staat een bestand dat niet het gegevensbestand van Quillion is en dat niet opzij kan worden gezet</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>het gegevensbestand kan daar niet worden aangemaakt (er staat een bestand in de weg, het pad is te lang of er is geen persoonlijke map)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>de schijf meldde een fout</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>het gegevensbestand kon niet worden gebruikt</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Het bord toont de standaardnamen.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Gegevensbestand: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Er is geen plaats voor een gegevensbestand: HOME en XDG_DATA_HOME zijn geen van beide ingesteld.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>De punten en namen die eerder niet konden worden opgeslagen, zijn nu opgeslagen.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Het gegevensbestand kon niet worden gebruikt. Daarom is het opzij gezet en bewaard als %1. Er is een nieuw gegevensbestand begonnen.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Geen van de gegevens kon worden gelezen.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Het gegevensbestand is geschreven door een nieuwere versie van Quillion. Deze versie toont de gegevens, maar wijzigt ze niet; nieuwe punten en namen worden dus niet opgeslagen.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>De scores en namen die Quillion bij het laatste sluiten bewaarde, zijn nu opgeslagen.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME is ingesteld op een relatief pad, dat geen plaats voor het gegevensbestand aanwijst</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion bewaart ze en probeert het opnieuw bij de volgende keer opslaan en bij het sluiten.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion bewaart hem en probeert het opnieuw bij de volgende keer opslaan en bij het sluiten.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Topscores toont ze alleen tijdens deze sessie.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>De naam wordt alleen tijdens deze sessie getoond.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Alle gegevens zijn overgenomen (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Een deel van de gegevens is overgenomen (%1 van %2); de rest kon niet worden gelezen en ontbreekt.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Geen van de gegevens kon worden overgenomen (0 van de %1 gevonden).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Het bevatte geen gegevens van Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME is ingesteld op het relatieve pad &quot;%1&quot;, dat wordt genegeerd, zoals de regels van het bureaublad vragen.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>In de tabel %1 konden %2 opgeslagen waarden niet worden gelezen (van een ander soort of te lang). Ze worden niet getoond, en Quillion laat ze ongewijzigd in het gegevensbestand staan.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>De scores en namen die Quillion bij het laatste sluiten bewaarde, konden nog niet worden opgeslagen: %1. Ze blijven in %2, en Quillion probeert het bij de volgende start opnieuw.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>de scores van het spel dat eindigde op %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>de naam &quot;%1&quot; van speler %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion kon niet opslaan wat het bewaarde (%1): %2.
%3

Opnieuw proberen op te slaan, of afsluiten en ze kwijtraken?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Afsluiten zonder opslaan</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Een deel van de gegevens is overgenomen (%1 van de %2 gevonden); het bestand was beschadigd, dus er kan ook meer ontbreken.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>In de tabel %1 ontbreken opgeslagen waarden (%2): het gegevensbestand was beschadigd. De vermeldingen waar ze bij hoorden, zijn vanaf nu leeg.</translation>
    </message>
</context>
</TS>
