<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Autor: zespół gier Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>O grze Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Ta gra jest wolnym oprogramowaniem: możesz</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>ją kopiować i zmieniać na warunkach GNU GPL</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>w wersji 3 lub nowszej. BRAK GWARANCJI.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Przeciągnij ikony z pól „Kolory” lub „Kształty”, aby ułożyć próbę.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Koniec zgadywania kolorów. Zgadnij teraz kształty, aby uzupełnić kod.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Koniec zgadywania kształtów. Zgadnij teraz kolory, aby uzupełnić kod.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Kod jest kompletny. Kliknij „Następny gracz”, aby przejść do następnej tury.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Gra skończona. Wybierz „Nowa gra” z menu, aby zacząć nową grę.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Upuść tu ikonę, aby ustawić jeden z kolorów swojej próby.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Upuść tu ikonę, aby ustawić jeden z kształtów swojej próby.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Przeciągnij ikony z pól „Kolory” lub „Kształty”, aby dokończyć próbę.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Przeciągnij kolejne ikony z pól „Kolory” lub „Kształty”, aby dokończyć próbę.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Kliknij ikonę zgadywania kolorów, aby zatwierdzić tę próbę.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Kliknij ikonę zgadywania kształtów, aby zatwierdzić tę próbę.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Dostępne kolory i kształty</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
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
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Następny gracz</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Rozpocznij samouczek</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Zmień nazwę gracza &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Zmień nazwę gracza &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Nazwy graczy</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;O programie Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (klawisze %2 i %3). Enter lub spacja wstawia ikonę w pierwsze puste pole bieżącego rzędu; możesz ją też tam przeciągnąć.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Pole koloru. W bieżącym rzędzie upuść tu kolor; prawy przycisk myszy, Delete lub Backspace opróżnia pole. Zajęte pole: Enter lub spacja kopiuje jego kolor do bieżącego rzędu, tak jak przeciągnięcie. Strzałki przenoszą między polami.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Pole kształtu. W bieżącym rzędzie upuść tu kształt; prawy przycisk myszy, Delete lub Backspace opróżnia pole. Zajęte pole: Enter lub spacja kopiuje jego kształt do bieżącego rzędu, tak jak przeciągnięcie. Strzałki przenoszą między polami.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Zatwierdza próbę z bieżącego rzędu kolorów, gdy jest pełny (Enter lub spacja).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Zatwierdza próbę z bieżącego rzędu kształtów, gdy jest pełny (Enter lub spacja).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Czyści plansze na turę następnego gracza, gdy kod jest kompletny (Enter lub spacja).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Wstaw do próby</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Wstawia tę ikonę w pierwsze puste pole bieżącego rzędu.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Opróżnij pole</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Zabiera ikonę z tego pola bieżącego rzędu.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>czarne: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>białe: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>brak znaczników</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>rząd kolorów %1, pole %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>rząd kształtów %1, pole %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>rząd kolorów %1, znacznik %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>rząd kształtów %1, znacznik %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>pole Kolory</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>pole Kształty</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>wskaźnik tury: %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>wynik: %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Zgadywanie kolorów</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Zgadywanie kształtów</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, runda %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>suma punktów: %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Nie udało się zapisać tego wyboru w %1, więc obowiązuje tylko do zamknięcia gry.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Komputer rozgrywa swoją turę.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Komputer gra jako gracz 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Ekspert</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, rząd %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 do: %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1: opróżnione.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>Rząd kolorów jest pełny.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>Rząd kształtów jest pełny.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Strona kolorów zakończona.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Strona kształtów zakończona.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 zdobywa %2; razem %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nowa gra.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Samouczek się skończył.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>rząd kolorów %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>rząd kształtów %1</translation>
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
        <translation>%1, klawisze %2 i %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>zakończona</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>bieżąca tura</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>czeka</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tabela</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, rozdana</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, wykluczona</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Wciąż możliwe: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Poddać kolory tego kodu? Liczą się jako 10, jak kolory nieodgadnięte w ośmiu próbach.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Poddać kształty tego kodu? Liczą się jako 10, jak kształty nieodgadnięte w ośmiu próbach.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Podpowiedź: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Możliwe kody kolorów: %1.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Możliwy jest jeszcze 1 kod kolorów.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Możliwe kody kształtów: %1.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Możliwy jest jeszcze 1 kod kształtów.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Ta próba nie mogła być kodem: wykluczył ją rząd %1.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Ta próba nie mogła być kodem: wykluczyła ją tabela.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Ta próba nie mogła być kodem: wykluczyły ją odpowiedzi dla kształtów.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Ta próba nie mogła być kodem: wykluczyły ją odpowiedzi dla kolorów.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Twój wynik za ten kod: %1; wynik solvera: %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Twój wynik za ten kod: %1, tak samo jak solvera.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>W tej grze użyto podpowiedzi, więc nie trafi do najlepszych wyników.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Kolory poddane.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Kształty poddane.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>Pokaż &amp;możliwości</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>Po&amp;ddaj się</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Wpisz najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu systemowe</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>To polecenie zakończy bieżącą grę. Czy chcesz wyjść?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>To polecenie rozpocznie bieżącą grę od nowa. Czy chcesz zacząć od początku?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>To polecenie zakończy bieżącą grę i uruchomi samouczek. Czy chcesz zobaczyć samouczek?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Rozegrane gry</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Średni wynik</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Razem</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Gracz &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Gracz &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. miejsce: %2, wynik %3, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion wyrósł z gry w łamanie kodów z kartką i ołówkiem, w którą
graliśmy przez wiele długich wieczorów. Jest rozdawany za darmo:
kopiuj go i przekazuj każdemu, kto lubi łamać kody, byle nikt nie
musiał za niego płacić.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Ta gra była dla mnie okazją do nauki. To wystarczająca zapłata
w dziedzinie, w której bycie na bieżąco z techniką jest o wiele
ważniejsze niż następna wypłata.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>sposób. Nie mogę zagwarantować, że wersja, którą widzisz, nie
została zmieniona. Dlatego zalecam sprawdzenie wszystkich plików
programem antywirusowym. Zalecam też korzystanie z ochrony
antywirusowej, zwłaszcza przy pierwszym uruchamianiu programów,
które nie pochodzą z zafoliowanego pudełka.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Nie biorę odpowiedzialności za żadne problemy z komputerem, które
mogą wyniknąć z uruchomienia Quillion. Nie wyobrażam sobie, żeby
mogło się stać coś strasznego, ale muszę zamieścić to zastrzeżenie.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Dziękuję za grę.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Napisany przez zespół gier Marrowby, Marrowby, listopad 1996.
Uwagi przesyłaj do zespołu gier Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion opiera się na zestawie 25 kombinacji koloru i kształtu.
Trzy z tych kombinacji zostają wybrane i ukryte jako kod, który
gracz ma odgadnąć.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Próby są rozdzielone na kolory i kształty. W gruncie rzeczy zgadujesz
dwa różne kody – jeden z trzech kolorów i jeden z trzech kształtów.
Ale ponieważ każda kombinacja koloru i kształtu może się pojawić
w grze tylko raz, często możesz wykluczyć błędne próby, wiedząc,
które kombinacje już się pojawiły. Jest to szczególnie ważne pod
koniec gry.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Dostępne kombinacje widać w tabeli na środku planszy.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Aby wykonać próbę, przeciągaj ikony z obu dolnych rogów na
podświetloną część planszy, wybierając trzy kolory lub kształty.
Kliknięcie ikony prawym przyciskiem myszy usuwa ją z bieżącej próby.
Możesz też przeciągać ikony kolorów lub kształtów z wcześniejszych
prób lub z bieżącej próby. Gdy próba ci odpowiada, kliknij ikonę
zgadywania kolorów lub kształtów obok pól „Kolory” i „Kształty”.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Program odpowie, umieszczając obok twojej próby czarne lub białe
znaczniki. Każdy czarny znacznik oznacza, że zgadywany kolor lub
kształt jest w ukrytym kodzie i stoi na właściwym miejscu. Każdy biały
znacznik oznacza, że zgadywany kolor lub kształt jest w ukrytym
kodzie, ale stoi na złym miejscu. Znaczniki nie mówią, które kolory
lub kształty były trafione. Trzy czarne znaczniki oznaczają, że
kolory lub kształty kodu są już odgadnięte.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Nie musisz zmieniać stron planszy na przemian ani kończyć zgadywania
kolorów przed zgadywaniem kształtów czy odwrotnie.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Gdy odgadniesz ukryty kod (albo wykorzystasz wszystkie dostępne
próby), kliknij przycisk „Następny gracz”, aby przygotować kolejny
kod z trzech kombinacji. W jednej grze jest osiem kodów. Możesz grać
przeciwko znajomemu (pamiętaj, że gracz 2 ma przewagę) albo dodać
wyniki obu graczy i podjąć najwyższe wyzwanie.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Jako przykład zgadywania wyobraź sobie taki ukryty kod:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>NIEBIESKI/KIER    CZERWONY/KARO    ŻÓŁTY/OŚMIOKĄT</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>Po stronie kolorów zgadujesz: NIEBIESKI, ŻÓŁTY, ZIELONY
Dostajesz jeden czarny znacznik za niebieski, trafiony na pierwszym
miejscu. Dostajesz też biały znacznik za żółty na drugim miejscu,
bo powinien być na trzecim.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>Po stronie kształtów zgadujesz: OŚMIOKĄT, KIER, KARO
Za tę próbę dostajesz trzy białe znaczniki, bo każdy kształt jest
w kodzie, ale żaden nie stoi na właściwym miejscu.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Gdy znasz już właściwe kształty lub kolory, pomocą w zgadywaniu
będzie tabela użytych kombinacji na środku planszy.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Nieinteraktywny pokaz jednej rundy gry uruchomisz, wybierając
„Rozpocznij samouczek” z menu „Informacje”.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Tekst instrukcji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Uwagi</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Przykład</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Zasady</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Grasz sam? Zaznacz „Komputer gra jako gracz 2” w menu Nazwy graczy.
Komputer rozgrywa wtedy kody gracza 2 na planszy, ruch po ruchu,
i oddaje ci planszę, gdy odgadnie swój kod. Łatwy zgaduje dowolny
wciąż możliwy kod, Ekspert – najlepszy. Jego gry trafiają do
najlepszych wyników pod nazwą Komputer.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Można też grać klawiaturą. Tab przechodzi po planszy, a strzałki
wzdłuż rzędu; Enter lub Spacja wstawia wybraną ikonę w pierwsze wolne
pole bieżącego rzędu albo kopiuje ikonę z wcześniejszej próby. Delete
usuwa ikonę z bieżącej próby. Klawisze 1 do 5 wstawiają kolory, a 6 do
0 kształty; podpowiedź każdej ikony podaje jej klawisze. Enter na
ikonie zgadywania kolorów lub kształtów zatwierdza próbę.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Utknąłeś? Podpowiedź w menu Gra (Ctrl+H) wypełnia bieżący rząd
najlepszą próbą, na jaką pozwala plansza; Enter ją zatwierdza. Gra,
w której użyto podpowiedzi, nie trafia do najlepszych wyników. Gdy
zaznaczysz Pokaż możliwości, każda odpowiedź mówi, ile kodów jest
jeszcze możliwych, próba, która nie mogła być kodem, zostaje wskazana,
a każdy ukończony kod porównuje twój wynik z wynikiem programu.
Poddaj się kończy stronę, na której jesteś: liczy się jako 10, jakby
nie odgadnięto jej w ośmiu próbach.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Twoja nazwa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Gratulacje! Trafiasz na upragnioną listę</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>najlepszych wyników. Podaj nazwę.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Nowy rekord w tabeli Gracza 1: %1 pkt.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Nowy rekord w tabeli Gracza 2: %1 pkt.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Nowy rekord w tabeli Razem: %1 pkt.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Nazwa gracza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Podaj nazwę gracza.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Nowa nazwa gracza</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Objaśnienie samouczka</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Witaj w samouczku Quillion. Ta demonstracja nie jest interaktywna. Pokażemy przykładową rundę 2 dla gracza 1. Aby zakończyć samouczek, po prostu wybierz „Anuluj” w dowolnym oknie. Jeśli któreś z tych okien z informacjami zasłania ci planszę, chwyć myszą pasek tytułu okna i odsuń je na bok.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Zaczniemy od strony kolorów. Przeciągając ikony z dołu ekranu, ustawiamy kolory: żółty, fioletowy i czerwony. Na razie strzelamy w ciemno.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Próbę zatwierdzamy, klikając ikonę zgadywania kolorów w lewym dolnym rogu ekranu. Jeden biały znacznik oznacza, że trafiliśmy tylko jeden kolor – i to na złym miejscu.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Teraz przechodzimy na stronę kształtów. Przeciągając i upuszczając ikony kształtów, ustawiamy próbę: kier, ośmiokąt, karo.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Próbę zatwierdzamy ikoną zgadywania kształtów w prawym dolnym rogu ekranu. Tym razem poszło lepiej: czarny znacznik za kształt na właściwym miejscu i biały znacznik za kolejny trafiony kształt – ten na złym miejscu.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Zakładamy na chybił trafił, że w pierwszej próbie trafiony był kolor czerwony. Musimy jednak zabrać czerwoną ikonę z trzeciego miejsca, bo pierwsza próba dała biały znacznik, a nie czarny. Dokładamy dwa kolory, których jeszcze nie próbowaliśmy: zielony i niebieski.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Ta próba niewiele nam daje. Tylko jeden czarny znacznik, czyli jeden trafiony kolor na właściwym miejscu. Tyle, jeśli chodzi o czerwony. Czerwonego nie może być w ukrytym kodzie. Gdyby był, nie mogłoby być ani zielonego, ani niebieskiego, ani zresztą fioletowego czy żółtego. Mogłyby być tylko trzy czerwone ikony. Wiemy, że tak nie jest, bo wtedy pierwsza próba dałaby jeden czarny znacznik, a nie jeden biały.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Wracamy do strony kształtów. Znów stawiamy kiera na pierwszym miejscu, zakładając, że to on dał czarny znacznik w pierwszej próbie. Ośmiokąt przesuwamy na trzecie miejsce z powodu białego znacznika. W środek wrzucamy trefla, bo trefla jeszcze nie próbowaliśmy.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Niesamowite! Trafione. I to tylko w dwóch próbach. Grunt to znajomości.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Do dzieła. Zajmijmy się pierwszym miejscem. Wiemy, że to nie czerwony, bo czerwony wykluczyliśmy z kodu. Wiemy, że to nie żółty, bo wtedy pierwsza próba dałaby czarny znacznik. Czas zajrzeć do tabeli użytych kombinacji na środku planszy. Wiemy, że na pierwszym miejscu jest kier, a skoro niebieski i zielony kier zostały już użyte, wykluczamy niebieski i zielony. Na pierwszym miejscu musi być fioletowy!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Teraz musimy wyjaśnić czarny znacznik z drugiej próby. Wiemy, że to albo zielony w środku, albo niebieski na trzecim miejscu. Z tabeli użytych kombinacji wynika, że niebieski odpada, bo niebieski ośmiokąt był już użyty. W środku musi być zielony.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Wyjaśniliśmy już biały znacznik z pierwszej próby i czarny znacznik z drugiej. Wypróbowaliśmy też wszystkie pięć kolorów. Wiemy więc, że na trzecim miejscu musi być drugi fioletowy albo drugi zielony. Cokolwiek innego dałoby więcej znaczników we wcześniejszych próbach. Nie mamy jak ustalić, który jest właściwy, więc wrzucamy tam jeszcze jeden zielony.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>No cóż, nasze założenia były trafne. Dwa czarne znaczniki za fioletową i zieloną ikonę. Ale na trzecim miejscu musiał być fioletowy, nie zielony. Nie zawsze da się zgadywać idealnie, nawet gdy zna się większość ukrytego kodu.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Udało się! Na trzecim miejscu był fioletowy. Za tę rundę dostajemy 6 punktów – całkiem nieźle jak na tak wczesny etap gry. Im więcej kombinacji zajętych, tym łatwiej. Teraz należałoby kliknąć przycisk „Następny gracz”, aby przygotować planszę dla następnego gracza.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Kliknij „OK”, aby zakończyć samouczek. Możesz już grać!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Trwa samouczek Quillion. Wybierz „Anuluj” w dowolnym oknie, aby wyjść.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Samouczek</translation>
    </message>
</context>
<context>
    <name>ColourMarks</name>
    <message>
        <source>R</source>
        <extracomment>The mark on every red tile, slot and chart cell, for players who cannot tell the colours by hue: the colour&apos;s initial, or its first letters where two colours share one. The five marks must differ; one or two letters.</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The mark on every green tile, slot and chart cell.</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>Ż</translation>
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
        <translation>Użycie: quillion [opcje]
Planszowa gra w łamanie kodu dla dwóch graczy.

Opcje:
  -h, --help     Pokaż tę pomoc i zakończ.
  -v, --version  Pokaż wersję programu i zakończ.

Nazwy i wyniki są przechowywane w $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/, gdy XDG_DATA_HOME nie jest ustawione).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Zobacz „quillion --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>nie znaleziono ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); uruchom grę z sesji pulpitu.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>nie można otworzyć ekranu „%1”; uruchom grę z sesji pulpitu.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>nie udało się uruchomić systemu okien: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>emblemat</translation>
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
        <translation>puste</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>jeszcze nie ocenione</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>czarny znacznik</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>biały znacznik</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>brak znacznika</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>ośmiokąt</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>czerwony ośmiokąt</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>zielony ośmiokąt</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>niebieski ośmiokąt</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>żółty ośmiokąt</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>fioletowy ośmiokąt</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>czerwony kier</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>zielony kier</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>niebieski kier</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>żółty kier</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>fioletowy kier</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>czerwony trefl</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>zielony trefl</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>niebieski trefl</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>żółty trefl</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>fioletowy trefl</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>czerwony pik</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>zielony pik</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>niebieski pik</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>żółty pik</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>fioletowy pik</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>czerwone karo</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>zielone karo</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>niebieskie karo</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>żółte karo</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>fioletowe karo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>czeka</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>bieżąca tura</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>upuść tutaj</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>emblemat</translation>
    </message>
    <message>
        <source>used</source>
        <translation>użyta</translation>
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
        <translation>N</translation>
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
        <translation>K</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The key that puts the club into the shape row.</extracomment>
        <translation>T</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Imię jest przechowywane w %1 bajtach: litera większości alfabetów zajmuje jeden lub dwa, znak chiński, japoński lub koreański trzy. Znak, który by się nie zmieścił, jest odrzucany.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Nie udało się zapisać wyników tej gry</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Nie udało się zapisać nowej nazwy gracza</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Nie udało się odczytać nazw graczy</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Nie udało się odczytać najlepszych wyników</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>plik danych jest używany przez inny program</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>plik danych lub jego dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion nie ma uprawnień do odczytu lub zmiany pliku danych albo jego folderu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>dane pochodzą z nowszej wersji Quillion, a ta wersja ich nie zmienia</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>w jego miejscu jest inny plik, którego nie da się przenieść</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>nie można tam utworzyć pliku danych (przeszkadza inny plik, ścieżka jest za długa lub nie ma folderu domowego)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>dysk zgłosił błąd</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>nie udało się użyć pliku danych</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Plansza pokazuje domyślne nazwy.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Plik danych: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Nie ma miejsca na plik danych: nie ustawiono ani HOME, ani XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Wyniki i nazwy, których wcześniej nie udało się zapisać, są już zapisane.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Nie udało się użyć pliku danych, więc odłożono go na bok i zachowano jako %1. Założono nowy plik danych.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Nie udało się odczytać żadnego z jego wpisów.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Plik danych został zapisany przez nowszą wersję Quillion. Ta wersja pokazuje dane, ale ich nie zmienia, więc nowe wyniki i nazwy nie są zapisywane.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Wyniki i imiona, które Quillion przechował przy ostatnim zamknięciu, są już zapisane.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME wskazuje ścieżkę względną, która nie wyznacza miejsca na plik danych</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion je przechowuje i spróbuje ponownie przy następnym zapisie i przy zamknięciu.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion je przechowuje i spróbuje ponownie przy następnym zapisie i przy zamknięciu.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Najlepsze wyniki pokazują je tylko w tej sesji.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Imię jest pokazywane tylko w tej sesji.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Przeniesiono wszystkie jego wpisy (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Przeniesiono część jego wpisów (%1 z %2); pozostałych nie udało się odczytać i ich brakuje.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Nie udało się przenieść żadnego z jego wpisów (0 z %1 znalezionych).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Nie zawierał żadnych wpisów Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME wskazuje ścieżkę względną „%1”, którą pominięto, jak każą zasady pulpitu.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>W tabeli %1 nie udało się odczytać %2 zapisanych wartości (innego rodzaju lub za długich). Nie są pokazywane, a Quillion zostawia je w pliku danych bez zmian.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Wyników i imion, które Quillion przechował przy ostatnim zamknięciu, nie udało się jeszcze zapisać: %1. Pozostają w %2, a Quillion spróbuje ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>wyniki gry zakończonej %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>imię „%1” gracza %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion nie mógł zapisać tego, co przechował (%1): %2.
%3

Spróbować zapisać je ponownie czy zakończyć i je utracić?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Zakończ bez zapisu</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Przeniesiono część jego wpisów (%1 z %2 znalezionych); plik był uszkodzony, więc może brakować także innych.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>W tabeli %1 brakuje %2 zapisanych wartości: plik danych był uszkodzony. Wpisy, do których należały, są od teraz puste.</translation>
    </message>
</context>
</TS>
