<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Команда игр Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Об игре Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Эта игра — свободная программа:</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>её можно копировать и изменять по</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>GNU GPL версии 3 или новее. Гарантий НЕТ.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Перетащите значки из полей «Цвета» или «Фигуры», чтобы составить попытку.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>С цветами покончено. Угадайте фигуры, чтобы завершить код.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>С фигурами покончено. Угадайте цвета, чтобы завершить код.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Код завершён. Нажмите «Следующий игрок», чтобы перейти к следующему ходу.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Игра окончена. Чтобы начать новую, выберите в меню «Новая игра».</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Положите сюда значок, чтобы задать один из цветов попытки.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Положите сюда значок, чтобы задать одну из фигур попытки.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Перетащите значки из полей «Цвета» или «Фигуры», чтобы дополнить попытку.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Перетащите ещё значки из полей «Цвета» или «Фигуры», чтобы дополнить попытку.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Нажмите значок «Попытка цветов», чтобы сделать эту попытку.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Нажмите значок «Попытка фигур», чтобы сделать эту попытку.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Доступные цвета и фигуры</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Раунд</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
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
        <translation>Итого</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Следующий игрок</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Инструкция</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Начать обучение</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Изменить имя игрока &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Изменить имя игрока &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>И&amp;мена игроков</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;О программе Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (клавиши %2 и %3). Enter или пробел кладёт его в первую пустую ячейку текущего ряда; его можно и перетащить туда.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Ячейка цвета. В текущем ряду положите сюда цвет; правая кнопка мыши, Delete или Backspace очищают ячейку. Заполненная ячейка: Enter или пробел копирует её цвет в текущий ряд, как и перетаскивание. Стрелки переходят между ячейками.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Ячейка фигуры. В текущем ряду положите сюда фигуру; правая кнопка мыши, Delete или Backspace очищают ячейку. Заполненная ячейка: Enter или пробел копирует её фигуру в текущий ряд, как и перетаскивание. Стрелки переходят между ячейками.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Делает попытку текущего ряда цветов, когда он заполнен (Enter или пробел).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Делает попытку текущего ряда фигур, когда он заполнен (Enter или пробел).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Очищает доски для хода следующего игрока, когда код завершён (Enter или пробел).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Положить в попытку</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Кладёт этот значок в первую пустую ячейку текущего ряда.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Очистить ячейку</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Убирает значок из этой ячейки текущего ряда.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>чёрных: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>белых: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>фишек нет</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>ряд цветов %1, ячейка %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>ряд фигур %1, ячейка %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>ряд цветов %1, фишка %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>ряд фигур %1, фишка %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>поле «Цвета»</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>поле «Фигуры»</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>указатель хода: %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>очки: %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Попытка цветов</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Попытка фигур</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, раунд %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>всего очков: %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Этот выбор не удалось сохранить в %1, поэтому он действует только до закрытия игры.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Компьютер делает свой ход.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Компьютер играет за игрока 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Эксперт</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, ряд %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 в: %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1: очищено.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>Ряд цветов заполнен.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>Ряд фигур заполнен.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Сторона цветов закончена.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Сторона фигур закончена.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 получает %2; всего %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Обучение закончено.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>ряд цветов %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>ряд фигур %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; ячейка %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, клавиши %2 и %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>сыграно</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>сейчас ходит</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ждёт</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>таблица</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, уже сдано</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, исключено</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Ещё возможны: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Сдаться по цветам этого кода? Они считаются как 10, как цвета, не найденные за восемь попыток.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Сдаться по фигурам этого кода? Они считаются как 10, как фигуры, не найденные за восемь попыток.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Подсказка: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Возможных цветовых кодов: %1.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Возможен ещё 1 цветовой код.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Возможных кодов фигур: %1.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Возможен ещё 1 код фигур.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Эта попытка не могла быть кодом: её исключил ряд %1.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Эта попытка не могла быть кодом: её исключила таблица.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Эта попытка не могла быть кодом: её исключили ответы по фигурам.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Эта попытка не могла быть кодом: её исключили ответы по цветам.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Ваш результат за этот код: %1; у решателя было бы %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Ваш результат за этот код: %1, как и у решателя.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>В этой игре использовалась подсказка, поэтому она не попадёт в рекорды.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Цвета сданы.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Фигуры сданы.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>По&amp;казывать возможности</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Сдаться</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Введите не больше %1 символов.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Системное меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Эта команда завершит текущую игру. Выйти из игры?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Эта команда начнёт текущую игру заново. Начать сначала?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Эта команда завершит текущую игру и запустит обучение. Посмотреть обучение?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Вместе</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Игрок &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Игрок &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, очков: %3, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion вырос из игры в коды на бумаге с карандашом, в которую мы
играли много долгих вечеров. Она бесплатна: копируйте её и дарите
всем, кто любит разгадывать коды, лишь бы никто не требовал платы.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Я написал эту игру, чтобы научиться новому. Это достаточная награда
в деле, где не отставать от техники гораздо важнее, чем очередная
зарплата.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>способом. Я не могу гарантировать, что версия, которую вы видите,
не изменена. Поэтому советую проверить все файлы антивирусом.
Советую также пользоваться антивирусной защитой, особенно когда
впервые запускаете программы, купленные не в запечатанной коробке.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Я не несу ответственности за проблемы с компьютером, которые могут
возникнуть у вас из-за игры в Quillion. Не представляю, чтобы
случилось что-то ужасное, но эту оговорку я обязан включить.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Спасибо за игру.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Написано командой игр Marrowby, Marrowby, ноябрь 1996 г.
Присылайте свои отзывы команде игр Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>В основе Quillion — набор из 25 сочетаний цвета и фигуры. Три из
этих сочетаний выбираются и прячутся в виде кода, который игроку
нужно угадать.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Цвета и фигуры угадываются отдельно. По сути вы угадываете два
разных кода: один из трёх цветов и один из трёх фигур. Но
поскольку каждое сочетание цвета и фигуры может встретиться в
игре только раз, неверные попытки часто можно отбросить, зная,
какие сочетания уже выпадали. Это особенно важно в конце игры.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Доступные сочетания показаны в таблице посередине игровой доски.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Чтобы сделать попытку, перетащите значки из обоих нижних углов
на выделенную часть доски и выберите три цвета или три фигуры.
Щелчком правой кнопки по значку его можно убрать из текущей
попытки. Значки цветов и фигур можно перетаскивать и из прежних
попыток, и из текущей. Когда попытка вас устроит, нажмите значок
«Попытка цветов» или «Попытка фигур» рядом с полями значков.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Программа ответит чёрными или белыми фишками рядом с попыткой.
Каждая чёрная фишка означает, что угаданный цвет или фигура есть
в тайном коде и стоит на своём месте. Каждая белая фишка означает,
что угаданный цвет или фигура есть в тайном коде, но стоит не на
своём месте. Фишки не говорят, какие именно цвета или фигуры верны.
Три чёрные фишки означают, что вы угадали цветовую или фигурную
часть кода.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Чередовать стороны доски не обязательно, и не нужно угадывать все
цвета, прежде чем браться за фигуры, или наоборот.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Когда вы угадали тайный код (или истратили все попытки), нажмите
«Следующий игрок», чтобы загадать следующий код из трёх
сочетаний. В игре восемь кодов. Можно играть против друга
(помните, что у игрока 2 есть преимущество) или, ради высшего
испытания, складывать очки обоих игроков.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Для примера представьте себе такой тайный код:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>СИНИЙ/СЕРДЦЕ    КРАСНЫЙ/РОМБ    ЖЁЛТЫЙ/ВОСЬМИУГОЛЬНИК</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>На стороне цветов вы пробуете: СИНИЙ, ЖЁЛТЫЙ, ЗЕЛЁНЫЙ
Вы получаете одну чёрную фишку за синий, верно угаданный на первом
месте. Ещё вы получаете белую фишку за жёлтый на втором месте,
потому что ему место на третьем.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>На стороне фигур вы пробуете: ВОСЬМИУГОЛЬНИК, СЕРДЦЕ, РОМБ
За эту попытку вы получаете три белые фишки: каждая фигура есть
в коде, но ни одна не стоит на своём месте.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Когда вы знаете верные фигуры или цвета, угадывать помогает таблица
использованных сочетаний посередине доски.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Раунд, который можно просто посмотреть, запускается командой
«Начать обучение» в меню «Справка».</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Текст инструкции</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Оговорка</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>При&amp;мер</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Играете один? Отметьте «Компьютер играет за игрока 2» в меню
Имена игроков. Тогда компьютер играет коды игрока 2 на доске, ход
за ходом, и отдаёт вам доску, когда разгадает свой код. «Лёгкий»
угадывает любой ещё возможный код, «Эксперт» — лучший. Его партии
попадают в таблицы рекордов под именем Компьютер.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Играть можно и с клавиатуры. Tab переходит по доске, стрелки — вдоль
ряда; Enter или пробел ставит выбранный значок в первую пустую
ячейку текущего ряда или копирует значок из прежней попытки. Delete
убирает значок из текущей попытки. Клавиши 1–5 ставят цвета, а 6–0 —
фигуры; подсказка каждого значка называет его клавиши. Enter на
значке «Попытка цветов» или «Попытка фигур» делает попытку.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Застряли? «Подсказка» в меню Игра (Ctrl+H) заполняет
текущий ряд лучшей попыткой, какую допускает доска; Enter
её делает. Игра, в которой использовалась подсказка, не
попадает в рекорды. Если отмечено «Показывать возможности»,
каждый ответ сообщает, сколько кодов ещё возможно, попытка,
которая не могла быть кодом, указывается, а каждый
законченный код сравнивает ваш результат с результатом
программы. «Сдаться» завершает сторону, на которой вы
находитесь: она считается как 10, будто её не нашли за
восемь попыток.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Поздравляем! Вы попали в заветную</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>таблицу рекордов. Введите своё имя.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Новый рекорд</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Новый рекорд в таблице игрока 1: очков — %1.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Новый рекорд в таблице игрока 2: очков — %1.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Новый рекорд в таблице «Вместе»: очков — %1.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Имя игрока</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Введите имя игрока.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Новое имя игрока</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Пояснение к обучению</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Добро пожаловать в обучение Quillion. Здесь вы только смотрите, играть не нужно. Будет показан пример раунда 2 для игрока 1. Чтобы завершить обучение, просто нажмите «Отмена» в любом окне подсказки. Если одно из этих окон закрывает доску, перетащите его мышью за полосу вверху окна.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Начнём со стороны цветов. Перетаскиваем значки снизу экрана и ставим цвета: жёлтый, фиолетовый и красный. Просто наугад.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Делаем попытку значком «Попытка цветов» слева внизу экрана. Одна белая фишка означает, что угадан лишь один цвет — и он стоит не на своём месте.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Теперь перейдём на сторону фигур. Перетаскиваем значки фигур и составляем попытку: сердце, восьмиугольник, ромб.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Делаем попытку значком «Попытка фигур» справа внизу экрана. На этот раз вышло лучше: чёрная фишка за фигуру на своём месте и белая фишка за ещё одну верную фигуру — правда, не на своём месте.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Наугад предположим, что в первой попытке верным был красный. Но красный значок нужно убрать с третьего места: первая попытка принесла белую фишку, а не чёрную. Добавим два ещё не опробованных цвета — зелёный и синий.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Эта попытка немного нам даёт. Лишь одна чёрная фишка — один верный цвет на своём месте. Вот и всё с красным. Красного в тайном коде быть не может. Иначе в нём не было бы ни зелёного, ни синего, да и ни фиолетового, ни жёлтого. Там могли бы быть только три красных значка. А это не так, потому что тогда первая попытка дала бы одну чёрную фишку, а не белую.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Обратно на сторону фигур. Снова ставим сердце на первое место: предполагаем, что именно оно дало чёрную фишку в первой попытке. Восьмиугольник из-за белой фишки переносим на третье место. В середину бросим трефу, потому что трефу мы ещё не пробовали.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Потрясающе! Всё верно. И всего за две попытки. Главное — знакомства.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Теперь к делу. Займёмся первым местом. Это не красный: красный мы из кода исключили. И не жёлтый: иначе первая попытка принесла бы чёрную фишку. Пора заглянуть в таблицу использованных сочетаний посередине доски. На первом месте сердце, а синее и зелёное сердца уже использованы, значит, синий и зелёный отпадают. На первом месте должен быть фиолетовый!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Теперь нужно объяснить чёрную фишку из второй попытки. Это либо зелёный в середине, либо синий на третьем месте. По таблице использованных сочетаний синий отпадает: синий восьмиугольник уже использован. В середине должен быть зелёный.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Белую фишку из первой попытки и чёрную из второй мы объяснили. К тому же мы опробовали все пять цветов. Значит, на третьем месте либо второй фиолетовый, либо второй зелёный значок. Всё остальное дало бы больше фишек в прежних попытках. Узнать, что из этого верно, нельзя, поэтому бросаем туда ещё один зелёный.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Что ж, наши предположения подтвердились. Две чёрные фишки за фиолетовый и зелёный значки. Но на третьем месте, видимо, был фиолетовый, а не зелёный. Угадывать безупречно удаётся не всегда, даже когда знаешь большую часть тайного кода.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Получилось! На третьем месте был фиолетовый. За этот раунд мы набрали 6 очков — неплохо для такого раннего этапа игры. Чем больше сочетаний занято, тем легче. Теперь вы нажали бы «Следующий игрок», чтобы подготовить доску к ходу следующего игрока.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Нажмите «OK», чтобы завершить обучение. Вы готовы к игре!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Идёт обучение Quillion. Чтобы выйти, нажмите «Отмена» в любой подсказке.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Обучение</translation>
    </message>
</context>
<context>
    <name>ColourMarks</name>
    <message>
        <source>R</source>
        <extracomment>The mark on every red tile, slot and chart cell, for players who cannot tell the colours by hue: the colour&apos;s initial, or its first letters where two colours share one. The five marks must differ; one or two letters.</extracomment>
        <translation>К</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The mark on every green tile, slot and chart cell.</extracomment>
        <translation>З</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>Ж</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>Ф</translation>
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
        <translation>Использование: quillion [параметры]
Настольная игра для двоих: разгадайте тайный код.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию программы и выйти.

Имена и очки хранятся в $XDG_DATA_HOME/quillion/registry.sqlite3
(в ~/.local/share/quillion/, если XDG_DATA_HOME не задана).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Попробуйте «quillion --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>дисплей не найден (не задана ни DISPLAY, ни WAYLAND_DISPLAY); запустите игру из сеанса рабочего стола.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>не удаётся открыть дисплей «%1»; запустите игру из сеанса рабочего стола.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>не удалось запустить оконную систему: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>эмблема</translation>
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
        <translation>пусто</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>ещё не оценено</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>чёрная фишка</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>белая фишка</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>нет фишки</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ромб</translation>
    </message>
    <message>
        <source>club</source>
        <translation>трефа</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>пика</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>восьмиугольник</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>сердце</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>красный восьмиугольник</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>зелёный восьмиугольник</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>синий восьмиугольник</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>жёлтый восьмиугольник</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>фиолетовый восьмиугольник</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>красное сердце</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>зелёное сердце</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>синее сердце</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>жёлтое сердце</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>фиолетовое сердце</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>красная трефа</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>зелёная трефа</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>синяя трефа</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>жёлтая трефа</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>фиолетовая трефа</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>красная пика</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>зелёная пика</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>синяя пика</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>жёлтая пика</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>фиолетовая пика</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>красный ромб</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>зелёный ромб</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>синий ромб</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>жёлтый ромб</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>фиолетовый ромб</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ждёт</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>сейчас ходит</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>положите сюда</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>эмблема</translation>
    </message>
    <message>
        <source>used</source>
        <translation>использовано</translation>
    </message>
</context>
<context>
    <name>ItemKeys</name>
    <message>
        <source>R</source>
        <extracomment>The key that puts red into the colour row: a letter of the colour&apos;s name, unlike the other nine keys (green, blue, yellow, purple, octagon, heart, club, spade, diamond).</extracomment>
        <translation>К</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The key that puts green into the colour row.</extracomment>
        <translation>З</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The key that puts blue into the colour row.</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>Ж</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>Ф</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The key that puts the octagon into the shape row.</extracomment>
        <translation>В</translation>
    </message>
    <message>
        <source>H</source>
        <extracomment>The key that puts the heart into the shape row.</extracomment>
        <translation>Е</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>The key that puts the club into the shape row.</extracomment>
        <translation>Т</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The key that puts the spade into the shape row.</extracomment>
        <translation>П</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>The key that puts the diamond into the shape row.</extracomment>
        <translation>Р</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Вместе</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Имя хранится в %1 байтах: буква большинства алфавитов занимает один или два, китайский, японский или корейский иероглиф — три. Символ, который не поместится, не принимается.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Не удалось сохранить очки этой игры</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Не удалось сохранить новое имя игрока</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Не удалось прочитать имена игроков</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Не удалось прочитать таблицу рекордов</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>файл данных занят другой программой</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>файл данных или его диск доступен только для чтения</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>у Quillion нет прав читать или изменять файл данных или его папку</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>данные принадлежат более новой версии Quillion, и эта версия их не изменяет</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>на его месте лежит посторонний файл, и его не удаётся отодвинуть</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>там нельзя создать файл данных (мешает другой файл, путь слишком длинный или нет домашней папки)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>диск сообщил об ошибке</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>не удалось воспользоваться файлом данных</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>На доске показаны имена по умолчанию.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Файл данных: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Файлу данных негде храниться: не задана ни HOME, ни XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Очки и имена, которые раньше не удалось сохранить, теперь сохранены.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Файлом данных не удалось воспользоваться, поэтому он отложен и сохранён как %1. Начат новый файл данных.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Ни одну из его записей не удалось прочитать.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Файл данных записан более новой версией Quillion. Эта версия показывает записи, но не изменяет их, поэтому новые очки и имена не сохраняются.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Результаты и имена, которые Quillion сохранил в памяти при последнем закрытии, теперь записаны.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME задан относительным путём, который не указывает места для файла данных</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion держит их в памяти и попробует снова при следующем сохранении и при закрытии.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion держит его в памяти и попробует снова при следующем сохранении и при закрытии.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Рекорды показывают их только до конца этого запуска.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Имя показывается только до конца этого запуска.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Перенесены все его записи (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Перенесена часть его записей (%1 из %2); остальные прочитать не удалось, их нет.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Не удалось перенести ни одной его записи (0 из %1 найденных).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>В нём не было записей Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME задан относительным путём «%1», который не учитывается, как требуют правила рабочего стола.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>В таблице «%1» не удалось прочитать %2 сохранённых значений (другого типа или слишком длинных). Они не показываются, и Quillion оставляет их в файле данных как есть.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Результаты и имена, которые Quillion сохранил в памяти при последнем закрытии, пока не удалось записать: %1. Они остаются в %2, и Quillion попробует снова при следующем запуске.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>результаты игры, закончившейся %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>имя «%1» игрока %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion не смог записать то, что держал в памяти (%1): %2.
%3

Попробовать записать снова или выйти и потерять их?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Перенесена часть его записей (%1 из %2 найденных); файл был повреждён, поэтому могут отсутствовать и другие.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>В таблице «%1» недостаёт сохранённых значений (%2): файл данных был повреждён. Записи, к которым они относились, отныне пусты.</translation>
    </message>
</context>
</TS>
