<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Vom Marrowby-Spieleteam</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Über das Vantor-Spiel</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Dieses Spiel ist freie Software: Du darfst es</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>unter der GNU GPL, Version 3 oder neuer,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>kopieren und ändern. Es gibt KEINE GARANTIE.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Ziehe Symbole aus dem Kasten „Farben“ oder „Formen“, um einen Tipp zusammenzustellen.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Mit den Farben bist du fertig. Rate jetzt die Formen, um den Code zu vervollständigen.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Mit den Formen bist du fertig. Rate jetzt die Farben, um den Code zu vervollständigen.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Der Code ist vollständig. Klicke auf „Nächster Spieler“, um zum nächsten Zug zu kommen.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Das Spiel ist aus. Wähle „Neues Spiel“ im Menü, um ein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Lege hier ein Symbol ab, um eine der Farben deines Tipps festzulegen.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Lege hier ein Symbol ab, um eine der Formen deines Tipps festzulegen.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Ziehe Symbole aus dem Kasten „Farben“ oder „Formen“, um deinen Tipp zu vervollständigen.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Ziehe weitere Symbole aus dem Kasten „Farben“ oder „Formen“, um deinen Tipp zu vervollständigen.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Klicke auf das Farbtipp-Symbol, um diesen Tipp abzugeben.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Klicke auf das Formtipp-Symbol, um diesen Tipp abzugeben.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Verfügbare Farben und Formen</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ges.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Nächster Spieler</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Tutorial starten</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Name von Spieler &amp;1 ändern</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Name von Spieler &amp;2 ändern</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>Spieler&amp;namen</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;Über Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (Tasten %2 und %3). Eingabe oder Leertaste setzt das Symbol in das erste freie Feld der aktuellen Reihe; du kannst es auch dorthin ziehen.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Farbfeld. In der aktuellen Reihe legst du hier eine Farbe ab; Rechtsklick, Entf oder Rücktaste leert das Feld. Ein belegtes Feld: Eingabe oder Leertaste kopiert seine Farbe in die aktuelle Reihe, wie beim Hinüberziehen. Mit den Pfeiltasten wechselst du zwischen den Feldern.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Formfeld. In der aktuellen Reihe legst du hier eine Form ab; Rechtsklick, Entf oder Rücktaste leert das Feld. Ein belegtes Feld: Eingabe oder Leertaste kopiert seine Form in die aktuelle Reihe, wie beim Hinüberziehen. Mit den Pfeiltasten wechselst du zwischen den Feldern.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Gibt den Tipp der aktuellen Farbreihe ab, sobald sie voll ist (Eingabe oder Leertaste).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Gibt den Tipp der aktuellen Formreihe ab, sobald sie voll ist (Eingabe oder Leertaste).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Räumt die Bretter für den Zug des nächsten Spielers, sobald der Code vollständig ist (Eingabe oder Leertaste).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>In den Tipp setzen</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Setzt dieses Symbol in das erste freie Feld der aktuellen Reihe.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Feld leeren</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Nimmt das Symbol aus diesem Feld der aktuellen Reihe.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>%1 schwarz</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>%1 weiß</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>keine Stifte</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>Farbreihe %1, Feld %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>Formreihe %1, Feld %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>Farbreihe %1, Stift %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>Formreihe %1, Stift %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>Kasten Farben</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>Kasten Formen</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>Zuganzeige %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Farbtipp</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Formtipp</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, Runde %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Gesamtpunkte von %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Diese Wahl konnte nicht in %1 gespeichert werden; sie gilt nur, bis das Spiel geschlossen wird.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Der Computer spielt seinen Zug.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Computer spielt Spieler 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, Reihe %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 geleert.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>Die Farbreihe ist voll.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>Die Formreihe ist voll.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Die Farbseite ist beendet.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Die Formseite ist beendet.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 erzielt %2; gesamt %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Die Einführung ist zu Ende.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>Farbreihe %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>Formreihe %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; Feld %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, Tasten %2 und %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>aktueller Zug</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, ausgegeben</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, ausgeschlossen</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Noch möglich: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Die Farben dieses Codes aufgeben? Sie zählen 10, wie Farben, die in acht Tipps nicht gefunden wurden.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Die Formen dieses Codes aufgeben? Sie zählen 10, wie Formen, die in acht Tipps nicht gefunden wurden.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Hinweis: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Noch %1 Farbcodes sind möglich.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Nur noch 1 Farbcode ist möglich.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Noch %1 Formcodes sind möglich.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Nur noch 1 Formcode ist möglich.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Dieser Tipp konnte nicht der Code sein: Reihe %1 hat ihn ausgeschlossen.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Dieser Tipp konnte nicht der Code sein: Die Tabelle hat ihn ausgeschlossen.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Dieser Tipp konnte nicht der Code sein: Die Antworten zu den Formen schließen ihn aus.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Dieser Tipp konnte nicht der Code sein: Die Antworten zu den Farben schließen ihn aus.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Dein Ergebnis für diesen Code: %1; das des Lösers wäre %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Dein Ergebnis für diesen Code: %1, genau wie das des Lösers.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>In diesem Spiel wurde ein Hinweis genutzt, daher kommt es nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Farben aufgegeben.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Formen aufgegeben.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>&amp;Möglichkeiten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Aufgeben</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte gib höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Systemmenü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Damit beendest du das laufende Spiel. Möchtest du wirklich aufhören?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Damit startest du das laufende Spiel neu. Möchtest du von vorn anfangen?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Damit beendest du das laufende Spiel und startest ein Tutorial. Möchtest du das Tutorial sehen?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Beide</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Spieler &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Spieler &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 Punkte, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion ist aus einem Code-Spiel mit Bleistift und Papier entstanden,
das wir an vielen langen Abenden gespielt haben. Es ist kostenlos:
Kopiere es und gib es an alle weiter, die gern Codes knacken –
solange niemand dafür bezahlen muss.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Ich habe dieses Spiel geschrieben, um dabei zu lernen. Das ist Lohn
genug in einem Fach, in dem es viel mehr darauf ankommt, technisch am
Ball zu bleiben, als auf den nächsten Gehaltsscheck.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>Weise. Ich kann nicht garantieren, dass die Version, die du siehst,
unverändert ist. Deshalb empfehle ich dir, alle Dateien mit einem
Virenscanner zu prüfen. Ich empfehle auch ein Virenschutzprogramm,
besonders wenn du Software, die nicht eingeschweißt aus dem Laden
kommt, zum ersten Mal startest.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Ich übernehme keine Haftung für Computerprobleme, die dir durch das
Spielen von Quillion entstehen könnten. Ich kann mir nicht vorstellen,
dass etwas Schlimmes passiert, aber diesen Hinweis muss ich einfach
bringen.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Danke fürs Spielen.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Geschrieben vom Marrowby-Spieleteam, Marrowby, November 1996.
Schick deine Meinung an das Marrowby-Spieleteam.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion dreht sich um einen Satz von 25 Kombinationen aus Farbe und
Form. Drei davon werden ausgewählt und als Code versteckt, den der
Spieler erraten muss.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Farben und Formen werden getrennt geraten. Im Grunde rätst du zwei
verschiedene Codes – einen aus drei Farben und einen aus drei Formen.
Da aber jede Kombination aus Farbe und Form in einem Spiel nur einmal
vorkommen kann, kannst du falsche Tipps oft ausschließen, wenn du
weißt, welche Kombinationen schon dran waren. Das ist vor allem gegen
Ende des Spiels wichtig.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Die verfügbaren Kombinationen zeigt die Tabelle in der Mitte des
Spielbretts.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Für einen Tipp ziehst du die Symbole aus den beiden unteren Ecken auf
den hervorgehobenen Teil des Spielbretts und wählst so drei Farben oder
Formen. Mit einem Rechtsklick auf ein Symbol nimmst du es wieder aus
dem aktuellen Tipp. Du kannst Farb- und Formsymbole auch aus früheren
Tipps oder dem aktuellen Tipp ziehen. Bist du mit deinem Tipp
zufrieden, klicke auf das Farbtipp- oder Formtipp-Symbol neben den
Kästen „Farben“ und „Formen“.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Das Programm antwortet mit schwarzen oder weißen Stiften neben deinem
Tipp. Jeder schwarze Stift bedeutet, dass eine geratene Farbe oder Form
im geheimen Code vorkommt und an der richtigen Stelle steht. Jeder
weiße Stift bedeutet, dass eine geratene Farbe oder Form im geheimen
Code vorkommt, aber an einer falschen Stelle steht. Die Stifte verraten
nicht, welche Farben oder Formen richtig waren. Drei schwarze Stifte
bedeuten, dass du den Farb- oder Formteil des Codes richtig geraten
hast.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Du musst die Seiten des Spielbretts nicht abwechseln und auch nicht
erst alle Farben raten, bevor du die Formen rätst, oder umgekehrt.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Hast du den geheimen Code richtig geraten (oder alle verfügbaren Tipps
verbraucht), klicke auf „Nächster Spieler“, um den nächsten Code aus
drei Kombinationen aufzustellen. Ein Spiel hat acht Codes. Du kannst
gegen einen Freund spielen (denk daran, dass Spieler 2 im Vorteil ist)
oder für die ultimative Herausforderung die Punkte beider Spieler
zusammenzählen.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Stell dir zum Beispiel diesen geheimen Code vor:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>BLAU/HERZ    ROT/KARO    GELB/ACHTECK</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>Auf der Farbseite rätst du: BLAU, GELB, GRÜN
Du bekommst einen schwarzen Stift für Blau, das du richtig an der
ersten Stelle geraten hast. Außerdem bekommst du einen weißen Stift für
Gelb an der zweiten Stelle, weil es an die dritte Stelle gehört.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>Auf der Formseite rätst du: ACHTECK, HERZ, KARO
Für diesen Tipp bekommst du drei weiße Stifte, denn jede Form kommt im
Code vor, aber keine steht an der richtigen Stelle.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Kennst du die richtigen Formen oder Farben, hilft dir die Tabelle der
benutzten Kombinationen in der Mitte des Spielbretts beim Raten.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Eine Runde zum Zuschauen findest du unter „Tutorial starten“ im Menü
„Information“.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Anleitungstext</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Hinweise</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Beispiel</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Allein? Hake im Menü Spielernamen „Computer spielt Spieler 2“ an.
Dann spielt der Computer die Codes von Spieler 2 auf dem Brett, Zug
um Zug, und überlässt dir das Brett, sobald sein Code geknackt ist.
„Leicht“ rät irgendeinen noch möglichen Code, „Experte“ den besten.
Seine Spiele stehen in der Bestenliste unter dem Namen Computer.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Du kannst auch mit der Tastatur spielen. Tab wechselt über das Brett,
die Pfeiltasten gehen eine Reihe entlang. Enter oder Leertaste legt das
gewählte Symbol in das erste freie Feld der aktuellen Reihe oder
übernimmt ein Symbol aus einem früheren Tipp. Entf nimmt ein Symbol aus
dem aktuellen Tipp. Die Tasten 1 bis 5 setzen die Farben, 6 bis 0 die
Formen; der Tooltip jedes Symbols nennt seine Tasten. Enter auf dem
Farbtipp- oder Formtipp-Symbol gibt den Tipp ab.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Kommst du nicht weiter? „Hinweis“ im Menü Spiel (Strg+H) füllt die
aktuelle Reihe mit dem besten Tipp, den das Brett zulässt; mit der
Eingabetaste gibst du ihn ab. Ein Spiel mit Hinweis kommt nicht in die
Bestenliste. Ist „Möglichkeiten anzeigen“ angehakt, sagt jede Antwort,
wie viele Codes noch möglich sind, ein Tipp, der nicht der Code sein
konnte, wird genannt, und jeder fertige Code vergleicht dein Ergebnis
mit dem des Programms. „Aufgeben“ beendet die Seite, an der du bist:
Sie zählt 10, als wäre sie in acht Tipps nicht gefunden worden.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Glückwunsch! Du hast es in die begehrte</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>Bestenliste geschafft. Wie heißt du?</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Ein neuer Rekord in der Tabelle von Spieler 1: %1 Punkte.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Ein neuer Rekord in der Tabelle von Spieler 2: %1 Punkte.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Ein neuer Rekord in der gemeinsamen Tabelle: %1 Punkte.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Bitte gib den Namen ein.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Neuer Spielername</translation>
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
        <translation>Erklärung zum Tutorial</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Willkommen beim Quillion-Tutorial. Du schaust hier nur zu, mitspielen musst du nicht. Gezeigt wird eine Beispielrunde 2 für Spieler 1. Um das Tutorial zu beenden, klicke einfach bei einem beliebigen Hinweis auf „Abbrechen“. Wenn dir eines dieser Hinweisfenster die Sicht auf das Spielbrett versperrt, zieh es mit der Maus an seiner Titelleiste zur Seite.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Wir fangen mit der Farbseite an. Wir ziehen die Symbole vom unteren Bildschirmrand und setzen die Farben Gelb, Lila und Rot. Ein Schuss ins Blaue.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Wir geben den Tipp mit dem Farbtipp-Symbol unten links auf dem Bildschirm ab. Ein weißer Stift heißt: Nur eine Farbe stimmt – und die steht an der falschen Stelle.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Jetzt wechseln wir auf die Formseite. Wir ziehen die Formsymbole herüber und setzen den Tipp auf Herz, Achteck, Karo.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Mit dem Formtipp-Symbol unten rechts auf dem Bildschirm geben wir den Tipp ab. Diesmal lief es besser: ein schwarzer Stift für eine Form an der richtigen Stelle und ein weißer Stift für eine weitere richtige Form – die aber an der falschen Stelle.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Wir nehmen einfach mal an, dass beim ersten Tipp Rot die richtige Farbe war. Das rote Symbol muss aber von der dritten Stelle weg, denn der erste Tipp brachte einen weißen Stift, keinen schwarzen. Dazu nehmen wir die zwei Farben, die wir noch nicht geraten haben: Grün und Blau.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Dieser Tipp bringt uns nicht viel weiter. Nur ein schwarzer Stift, also eine richtige Farbe an der richtigen Stelle. Das war&apos;s dann mit Rot. Rot kann nicht im geheimen Code sein. Sonst gäbe es weder Grün noch Blau und übrigens auch kein Lila oder Gelb. Dann gäbe es nur drei rote Symbole. Das stimmt aber nicht, denn dann hätte der erste Tipp einen schwarzen Stift gebracht, keinen weißen.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Zurück zur Formseite. Wir setzen wieder das Herz an die erste Stelle, weil wir vermuten, dass es beim ersten Tipp den schwarzen Stift gebracht hat. Das Achteck kommt wegen des weißen Stifts an die dritte Stelle. In die Mitte werfen wir ein Kreuz, weil wir Kreuz noch nicht geraten haben.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Unglaublich! Das war richtig. Und das mit nur zwei Tipps. Beziehungen muss man haben.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Jetzt wird es ernst. Nehmen wir uns die erste Stelle vor. Rot ist es nicht, denn Rot haben wir aus dem Code gestrichen. Gelb ist es auch nicht, sonst hätten wir beim ersten Tipp einen schwarzen Stift bekommen. Zeit für einen Blick auf die Tabelle der benutzten Kombinationen in der Mitte des Spielbretts. An der ersten Stelle steht ein Herz, und da das blaue und das grüne Herz schon benutzt wurden, fallen Blau und Grün weg. Die erste Stelle muss Lila sein!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Jetzt müssen wir den schwarzen Stift aus dem zweiten Tipp erklären. Entweder ist es Grün in der Mitte oder Blau an der dritten Stelle. Laut der Tabelle der benutzten Kombinationen fällt Blau weg, denn das blaue Achteck wurde schon benutzt. Grün muss in der Mitte sein.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Den weißen Stift aus dem ersten Tipp und den schwarzen Stift aus dem zweiten haben wir erklärt. Außerdem haben wir alle fünf Farben probiert. An der dritten Stelle muss also ein zweites lila oder ein zweites grünes Symbol stehen. Alles andere hätte bei den früheren Tipps mehr Stifte gebracht. Welches richtig ist, können wir nicht wissen, also werfen wir noch ein Grün hinein.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Tja, unsere Vermutungen stimmten. Zwei schwarze Stifte für das lila und das grüne Symbol. Aber an der dritten Stelle war wohl Lila, nicht Grün. Man kann nicht immer perfekt raten, selbst wenn man den geheimen Code fast ganz kennt.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Geschafft! Lila war an der dritten Stelle. Für diese Runde bekommen wir 6 Punkte – ziemlich gut für so früh im Spiel. Es wird leichter, je mehr Kombinationen vergeben sind. Jetzt würdest du auf „Nächster Spieler“ klicken, um das Brett für den Zug des nächsten Spielers freizumachen.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Klicke auf „OK“, um das Tutorial zu beenden. Jetzt bist du bereit für das Spiel!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Das Quillion-Tutorial läuft. Mit „Abbrechen“ in jedem Hinweis kannst du es beenden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Aufruf: quillion [Optionen]
Ein Brettspiel für zwei, in dem ein Code geknackt wird.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version des Programms zeigen und beenden.

Namen und Punkte stehen in $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/, wenn XDG_DATA_HOME nicht gesetzt ist).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Mehr dazu mit „quillion --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starte das Spiel aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>die Anzeige „%1“ lässt sich nicht öffnen; starte das Spiel aus einer Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>das Fenstersystem ließ sich nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>Emblem</translation>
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
        <translation>leer</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>noch nicht bewertet</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>schwarzer Stift</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>weißer Stift</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>kein Stift</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>rotes Achteck</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>grünes Achteck</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>blaues Achteck</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>gelbes Achteck</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>lila Achteck</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>rotes Herz</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>grünes Herz</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>blaues Herz</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>gelbes Herz</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>lila Herz</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>rotes Kreuz</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>grünes Kreuz</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>blaues Kreuz</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>gelbes Kreuz</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>lila Kreuz</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>rotes Pik</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>grünes Pik</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>blaues Pik</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>gelbes Pik</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>lila Pik</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>rotes Karo</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>grünes Karo</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blaues Karo</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>gelbes Karo</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>lila Karo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>aktueller Zug</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>hier ablegen</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>used</source>
        <translation>benutzt</translation>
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
        <translation>L</translation>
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
        <translation>P</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The key that puts the diamond into the shape row.</extracomment>
        <translation>O</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Ein Name wird in %1 Bytes gespeichert: Ein Buchstabe der meisten Alphabete braucht eines oder zwei, ein chinesisches, japanisches oder koreanisches Zeichen drei. Ein Zeichen, das nicht mehr passt, wird abgewiesen.</translation>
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
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Die Punkte dieses Spiels konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Der neue Spielername konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Die Spielernamen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Die Bestenliste konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>die Datendatei wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>die Datendatei oder ihr Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion darf die Datendatei oder ihren Ordner nicht lesen oder ändern</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>das Laufwerk ist voll</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>die Daten stammen von einer neueren Version von Quillion, und diese Version ändert sie nicht</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>an ihrer Stelle liegt eine fremde Datei, die sich nicht beiseiteschieben lässt</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>die Datendatei kann dort nicht angelegt werden (eine Datei ist im Weg, der Pfad ist zu lang oder es gibt keinen Home-Ordner)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>das Laufwerk hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>die Datendatei ließ sich nicht benutzen</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Das Spielbrett zeigt die Standardnamen.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Datendatei: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Es gibt keinen Platz für eine Datendatei: Weder HOME noch XDG_DATA_HOME ist gesetzt.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Die Punkte und Namen, die vorher nicht gespeichert werden konnten, sind jetzt gespeichert.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Die Datendatei ließ sich nicht benutzen. Sie wurde deshalb beiseitegelegt und als %1 aufbewahrt. Eine neue Datendatei wurde angelegt.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Keiner ihrer Einträge ließ sich lesen.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Die Datendatei stammt von einer neueren Version von Quillion. Diese Version zeigt die Einträge an, ändert sie aber nicht; neue Punkte und Namen werden daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Die Ergebnisse und Namen, die Quillion beim letzten Schließen aufbewahrt hat, sind jetzt gespeichert.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME ist auf einen relativen Pfad gesetzt, der keinen Ort für die Datendatei nennt</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion bewahrt sie auf und versucht es beim nächsten Speichern und beim Schließen erneut.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion bewahrt ihn auf und versucht es beim nächsten Speichern und beim Schließen erneut.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Die Bestenliste zeigt sie nur für diese Sitzung.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Der Name wird nur für diese Sitzung angezeigt.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Alle ihre Einträge wurden übernommen (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Einige ihrer Einträge wurden übernommen (%1 von %2); die übrigen ließen sich nicht lesen und fehlen.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Keiner ihrer Einträge ließ sich übernehmen (0 der %1 gefundenen).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Sie enthielt keine Einträge von Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME ist auf den relativen Pfad „%1“ gesetzt, der nach den Regeln des Desktops nicht beachtet wird.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>In der Tabelle %1 ließen sich %2 gespeicherte Werte nicht lesen (von anderer Art oder zu lang). Sie werden nicht angezeigt, und Quillion lässt sie in der Datendatei, wie sie sind.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Die Ergebnisse und Namen, die Quillion beim letzten Schließen aufbewahrt hat, ließen sich noch nicht speichern: %1. Sie bleiben in %2, und Quillion versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>die Ergebnisse des Spiels, das am %1 endete</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>den Namen „%1“ von Spieler %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion konnte nicht speichern, was es aufbewahrt hat (%1): %2.
%3

Erneut speichern oder beenden und sie verlieren?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Einige ihrer Einträge wurden übernommen (%1 der %2 gefundenen); die Datei war beschädigt, daher können weitere fehlen.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>In der Tabelle %1 fehlen %2 gespeicherte Werte: Die Datendatei war beschädigt. Die Einträge, zu denen sie gehörten, sind von nun an leer.</translation>
    </message>
</context>
</TS>
