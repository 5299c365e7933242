<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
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
        <translation>Команда ігор Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Про гру Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Ця гра — вільна програма: ви можете</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>копіювати та змінювати її за GNU GPL</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>версії 3 або новішої. Гарантій НЕМАЄ.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Перетягніть значки з полів «Кольори» або «Фігури», щоб скласти спробу.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>З кольорами покінчено. Вгадайте фігури, щоб завершити код.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>З фігурами покінчено. Вгадайте кольори, щоб завершити код.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Код завершено. Натисніть «Наступний гравець», щоб перейти до наступного ходу.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>Гру закінчено. Щоб почати нову, виберіть у меню «Нова гра».</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Покладіть сюди значок, щоб задати один із кольорів спроби.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Покладіть сюди значок, щоб задати одну з фігур спроби.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Перетягніть значки з полів «Кольори» або «Фігури», щоб доповнити спробу.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Перетягніть ще значки з полів «Кольори» або «Фігури», щоб доповнити спробу.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Натисніть значок «Спроба кольорів», щоб зробити цю спробу.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Натисніть значок «Спроба фігур», щоб зробити цю спробу.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Доступні кольори та фігури</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Раунд</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець 2</translation>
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
        <translation>Разом</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Наступний гравець</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Рекорди</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Інструкція</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Почати навчання</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Змінити ім’я гравця &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Змінити ім’я гравця &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Імена гравців</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>П&amp;ро програму Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (клавіші %2 і %3). Enter або пробіл кладе його в першу порожню клітинку поточного ряду; його можна й перетягнути туди.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Клітинка кольору. У поточному ряду покладіть сюди колір; права кнопка миші, Delete або Backspace очищають клітинку. Заповнена клітинка: Enter або пробіл копіює її колір у поточний ряд, як і перетягування. Стрілки переходять між клітинками.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Клітинка фігури. У поточному ряду покладіть сюди фігуру; права кнопка миші, Delete або Backspace очищають клітинку. Заповнена клітинка: Enter або пробіл копіює її фігуру в поточний ряд, як і перетягування. Стрілки переходять між клітинками.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Робить спробу поточного ряду кольорів, коли його заповнено (Enter або пробіл).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Робить спробу поточного ряду фігур, коли його заповнено (Enter або пробіл).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Очищає дошки для ходу наступного гравця, коли код завершено (Enter або пробіл).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Покласти у спробу</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Кладе цей значок у першу порожню клітинку поточного ряду.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Очистити клітинку</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Прибирає значок із цієї клітинки поточного ряду.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>чорних: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>білих: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>фішок немає</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>ряд кольорів %1, клітинка %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>ряд фігур %1, клітинка %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>ряд кольорів %1, фішка %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>ряд фігур %1, фішка %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>поле «Кольори»</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>поле «Фігури»</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>покажчик ходу: %1</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>очки: %1</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Спроба кольорів</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Спроба фігур</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, раунд %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>усього очок: %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Цей вибір не вдалося зберегти в %1, тож він діє лише до закриття гри.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>Комп’ютер робить свій хід.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>&amp;Комп’ютер грає за гравця 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Легкий</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Експерт</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, ряд %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 у: %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1: очищено.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>Ряд кольорів заповнено.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>Ряд фігур заповнено.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Сторону кольорів завершено.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Сторону фігур завершено.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 отримує %2; усього %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Нова гра.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Навчання завершено.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>ряд кольорів %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>ряд фігур %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; клітинка %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, клавіші %2 і %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>зіграно</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>зараз ходить</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>чекає</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>таблиця</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, уже роздано</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, виключено</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Ще можливі: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Здатися щодо кольорів цього коду? Вони рахуються як 10, як кольори, не знайдені за вісім спроб.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Здатися щодо фігур цього коду? Вони рахуються як 10, як фігури, не знайдені за вісім спроб.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Підказка: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Можливих кодів кольорів: %1.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Можливий ще 1 код кольорів.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Можливих кодів фігур: %1.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Можливий ще 1 код фігур.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Ця спроба не могла бути кодом: її виключив ряд %1.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Ця спроба не могла бути кодом: її виключила таблиця.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Ця спроба не могла бути кодом: її виключили відповіді щодо фігур.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Ця спроба не могла бути кодом: її виключили відповіді щодо кольорів.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Ваш результат за цей код: %1; у розв’язувача було б %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Ваш результат за цей код: %1, як і в розв’язувача.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>У цій грі використано підказку, тому вона не потрапить до рекордів.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Кольори здано.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Фігури здано.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Підказка</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>По&amp;казувати можливості</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Здатися</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Введіть не більше %1 символів.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Системне меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Ця команда завершить поточну гру. Вийти з гри?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Ця команда почне поточну гру заново. Почати спочатку?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Ця команда завершить поточну гру й запустить навчання. Переглянути навчання?</translation>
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
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Зіграно</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Разом</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Гравець &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Гравець &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, очок: %3, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion виріс із гри в коди на папері з олівцем, у яку ми грали
багато довгих вечорів. Вона безкоштовна: копіюйте її та передавайте
всім, хто любить розгадувати коди, аби лише ніхто не вимагав плати.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Я написав цю гру, щоб навчитися нового. Це достатня винагорода
у справі, де не відставати від техніки набагато важливіше, ніж
чергова зарплата.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>способом. Я не можу гарантувати, що версія, яку ви бачите, не
змінена. Тому раджу перевірити всі файли антивірусом. Раджу
також користуватися антивірусним захистом, особливо коли вперше
запускаєте програми, куплені не в запечатаній коробці.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Я не несу відповідальності за проблеми з комп’ютером, які можуть
виникнути у вас через гру в Quillion. Не уявляю, щоб сталося щось
жахливе, але це застереження я мушу додати.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Дякую за гру.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Написано командою ігор Marrowby, Marrowby, листопад 1996 р.
Надсилайте свої відгуки команді ігор Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>В основі Quillion — набір із 25 поєднань кольору та фігури. Три з цих
поєднань вибираються й ховаються як код, який гравцеві треба
вгадати.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Кольори й фігури вгадуються окремо. По суті ви вгадуєте два різні
коди: один із трьох кольорів і один із трьох фігур. Але оскільки
кожне поєднання кольору та фігури може трапитися у грі лише раз,
хибні спроби часто можна відкинути, знаючи, які поєднання вже
випадали. Це особливо важливо наприкінці гри.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Доступні поєднання показано в таблиці посередині ігрової дошки.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Щоб зробити спробу, перетягніть значки з обох нижніх кутів на
виділену частину дошки й виберіть три кольори або три фігури.
Клацнувши правою кнопкою по значку, його можна прибрати з
поточної спроби. Значки кольорів і фігур можна перетягувати й з
попередніх спроб, і з поточної. Коли спроба вас влаштовує,
натисніть значок «Спроба кольорів» або «Спроба фігур» поруч із
полями значків.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Програма відповість чорними або білими фішками поруч зі спробою.
Кожна чорна фішка означає, що вгаданий колір чи фігура є в таємному
коді й стоїть на своєму місці. Кожна біла фішка означає, що вгаданий
колір чи фігура є в таємному коді, але стоїть не на своєму місці.
Фішки не кажуть, які саме кольори чи фігури правильні. Три чорні
фішки означають, що ви вгадали кольорову або фігурну частину коду.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Чергувати сторони дошки не обов’язково, і не треба вгадувати всі
кольори, перш ніж братися за фігури, або навпаки.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Коли ви вгадали таємний код (або використали всі спроби), натисніть
«Наступний гравець», щоб загадати наступний код із трьох поєднань.
У грі вісім кодів. Можна грати проти друга (пам’ятайте, що гравець 2
має перевагу) або, заради найвищого випробування, додавати очки
обох гравців.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Для прикладу уявіть собі такий таємний код:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>СИНІЙ/СЕРЦЕ    ЧЕРВОНИЙ/РОМБ    ЖОВТИЙ/ВОСЬМИКУТНИК</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>На боці кольорів ви пробуєте: СИНІЙ, ЖОВТИЙ, ЗЕЛЕНИЙ
Ви отримуєте одну чорну фішку за синій, правильно вгаданий на
першому місці. Ще ви отримуєте білу фішку за жовтий на другому місці,
бо йому місце на третьому.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>На боці фігур ви пробуєте: ВОСЬМИКУТНИК, СЕРЦЕ, РОМБ
За цю спробу ви отримуєте три білі фішки: кожна фігура є в коді,
але жодна не стоїть на своєму місці.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Коли ви знаєте правильні фігури або кольори, вгадувати допомагає
таблиця використаних поєднань посередині дошки.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Раунд, який можна просто переглянути, запускає команда
«Почати навчання» в меню «Довідка».</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Текст інструкції</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкція</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Застереження</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>При&amp;клад</translation>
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
        <translation>Граєте самі? Позначте «Комп’ютер грає за гравця 2» в меню Імена
гравців. Тоді комп’ютер грає коди гравця 2 на дошці, хід за ходом,
і віддає вам дошку, коли розгадає свій код. «Легкий» вгадує будь-який
ще можливий код, «Експерт» — найкращий. Його партії потрапляють до
таблиць рекордів під ім’ям Комп’ютер.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Грати можна й з клавіатури. Tab переходить по дошці, стрілки — уздовж
ряду; Enter або пробіл ставить вибраний значок у першу порожню
клітинку поточного ряду або копіює значок із попередньої спроби.
Delete прибирає значок із поточної спроби. Клавіші 1–5 ставлять
кольори, а 6–0 — фігури; підказка кожного значка називає його
клавіші. Enter на значку «Спроба кольорів» або «Спроба фігур» робить
спробу.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Застрягли? «Підказка» в меню Гра (Ctrl+H) заповнює поточний ряд
найкращою спробою, яку дозволяє дошка; Enter її робить. Гра, у якій
використано підказку, не потрапляє до рекордів. Якщо позначено
«Показувати можливості», кожна відповідь каже, скільки кодів ще
можливо, спробу, яка не могла бути кодом, буде вказано, а кожен
завершений код порівнює ваш результат із результатом програми.
«Здатися» завершує сторону, на якій ви є: вона рахується як 10, ніби
її не знайшли за вісім спроб.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Вітаємо! Ви потрапили до омріяної</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>таблиці рекордів. Введіть своє ім’я.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Новий рекорд</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Новий рекорд у таблиці гравця 1: очок — %1.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Новий рекорд у таблиці гравця 2: очок — %1.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Новий рекорд у таблиці «Разом»: очок — %1.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Ім’я гравця</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Введіть ім’я гравця.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Нове ім’я гравця</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Пояснення до навчання</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Ласкаво просимо до навчання Quillion. Тут ви лише дивитеся, грати не треба. Буде показано приклад раунду 2 для гравця 1. Щоб завершити навчання, просто натисніть «Скасувати» в будь-якому вікні підказки. Якщо одне з цих вікон закриває дошку, перетягніть його мишею за смугу вгорі вікна.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Почнемо з боку кольорів. Перетягуємо значки знизу екрана й ставимо кольори: жовтий, фіолетовий і червоний. Просто навмання.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Робимо спробу значком «Спроба кольорів» ліворуч унизу екрана. Одна біла фішка означає, що вгадано лише один колір — і він стоїть не на своєму місці.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Тепер перейдемо на бік фігур. Перетягуємо значки фігур і складаємо спробу: серце, восьмикутник, ромб.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Робимо спробу значком «Спроба фігур» праворуч унизу екрана. Цього разу вийшло краще: чорна фішка за фігуру на своєму місці й біла фішка за ще одну правильну фігуру — щоправда, не на своєму місці.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Навмання припустімо, що в першій спробі правильним був червоний. Але червоний значок треба прибрати з третього місця: перша спроба принесла білу фішку, а не чорну. Додамо два ще не випробувані кольори — зелений і синій.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Ця спроба мало що нам дає. Лише одна чорна фішка — один правильний колір на своєму місці. Ось і все з червоним. Червоного в таємному коді бути не може. Інакше в ньому не було б ні зеленого, ні синього, та й ні фіолетового, ні жовтого. Там могли б бути тільки три червоні значки. А це не так, бо тоді перша спроба дала б одну чорну фішку, а не білу.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Назад на бік фігур. Знову ставимо серце на перше місце: припускаємо, що саме воно дало чорну фішку в першій спробі. Восьмикутник через білу фішку переносимо на третє місце. У середину кинемо трефу, бо трефу ми ще не пробували.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Неймовірно! Усе правильно. І лише за дві спроби. Головне — знайомства.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Тепер до справи. Займімося першим місцем. Це не червоний: червоний ми з коду виключили. І не жовтий: інакше перша спроба принесла б чорну фішку. Час зазирнути в таблицю використаних поєднань посередині дошки. На першому місці серце, а синє й зелене серця вже використано, отже, синій і зелений відпадають. На першому місці має бути фіолетовий!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Тепер треба пояснити чорну фішку з другої спроби. Це або зелений у середині, або синій на третьому місці. За таблицею використаних поєднань синій відпадає: синій восьмикутник уже використано. У середині має бути зелений.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Білу фішку з першої спроби й чорну з другої ми пояснили. До того ж ми випробували всі п’ять кольорів. Отже, на третьому місці або другий фіолетовий, або другий зелений значок. Усе інше дало б більше фішок у попередніх спробах. Дізнатися, що з цього правильно, неможливо, тому кидаємо туди ще один зелений.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Що ж, наші припущення справдилися. Дві чорні фішки за фіолетовий і зелений значки. Але на третьому місці, мабуть, був фіолетовий, а не зелений. Вгадувати бездоганно вдається не завжди, навіть коли знаєш більшу частину таємного коду.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Вийшло! На третьому місці був фіолетовий. За цей раунд ми набрали 6 очок — непогано для такого раннього етапу гри. Що більше поєднань зайнято, то легше. Тепер ви натиснули б «Наступний гравець», щоб підготувати дошку до ходу наступного гравця.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Натисніть «OK», щоб завершити навчання. Ви готові до гри!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Триває навчання Quillion. Щоб вийти, натисніть «Скасувати» в будь-якій підказці.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Навчання</translation>
    </message>
</context>
<context>
    <name>ColourMarks</name>
    <message>
        <source>R</source>
        <extracomment>The mark on every red tile, slot and chart cell, for players who cannot tell the colours by hue: the colour&apos;s initial, or its first letters where two colours share one. The five marks must differ; one or two letters.</extracomment>
        <translation>Ч</translation>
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
        <translation>Використання: quillion [параметри]
Настільна гра для двох: розгадайте таємний код.

Параметри:
  -h, --help     Показати цю довідку й вийти.
  -v, --version  Показати версію програми й вийти.

Імена й очки зберігаються в $XDG_DATA_HOME/quillion/registry.sqlite3
(у ~/.local/share/quillion/, якщо XDG_DATA_HOME не задано).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Спробуйте «quillion --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>дисплей не знайдено (не задано ні DISPLAY, ні WAYLAND_DISPLAY); запустіть гру із сеансу робочого столу.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>не вдається відкрити дисплей «%1»; запустіть гру із сеансу робочого столу.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>не вдалося запустити віконну систему: %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>емблема</translation>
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
        <translation>порожньо</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>ще не оцінено</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>чорна фішка</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>біла фішка</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>немає фішки</translation>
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
        <translation>піка</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>восьмикутник</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>серце</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>червоний восьмикутник</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>зелений восьмикутник</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>синій восьмикутник</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>жовтий восьмикутник</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>фіолетовий восьмикутник</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>червоне серце</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>зелене серце</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>синє серце</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>жовте серце</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>фіолетове серце</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>червона трефа</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>зелена трефа</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>синя трефа</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>жовта трефа</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>фіолетова трефа</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>червона піка</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>зелена піка</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>синя піка</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>жовта піка</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>фіолетова піка</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>червоний ромб</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>зелений ромб</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>синій ромб</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>жовтий ромб</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>фіолетовий ромб</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>чекає</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>зараз ходить</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>покладіть сюди</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>емблема</translation>
    </message>
    <message>
        <source>used</source>
        <translation>використано</translation>
    </message>
</context>
<context>
    <name>ItemKeys</name>
    <message>
        <source>R</source>
        <extracomment>The key that puts red into the colour row: a letter of the colour&apos;s name, unlike the other nine keys (green, blue, yellow, purple, octagon, heart, club, spade, diamond).</extracomment>
        <translation>Ч</translation>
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
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Ім’я зберігається в %1 байтах: літера більшості абеток займає один або два, китайський, японський чи корейський ієрогліф — три. Символ, який не вміститься, не приймається.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідома опція &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі опції %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочікуване значення після &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Не вдалося зберегти очки цієї гри</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Не вдалося зберегти нове ім’я гравця</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Не вдалося прочитати імена гравців</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Не вдалося прочитати таблицю рекордів</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>файл даних зайнятий іншою програмою</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>файл даних або його диск доступний лише для читання</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion не має права читати чи змінювати файл даних або його теку</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>дані належать новішій версії Quillion, і ця версія їх не змінює</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>на його місці лежить сторонній файл, і його не вдається відсунути</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>там неможливо створити файл даних (заважає інший файл, шлях задовгий або немає домашньої теки)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>диск повідомив про помилку</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>не вдалося скористатися файлом даних</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>На дошці показано типові імена.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Файл даних: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Файлу даних ніде зберігатися: не задано ні HOME, ні XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Очки й імена, які раніше не вдалося зберегти, тепер збережено.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Файлом даних не вдалося скористатися, тому його відкладено й збережено як %1. Почато новий файл даних.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Жодного з його записів не вдалося прочитати.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Файл даних записала новіша версія Quillion. Ця версія показує записи, але не змінює їх, тому нові очки й імена не зберігаються.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Результати й імена, які Quillion тримав у пам’яті під час останнього закриття, тепер записано.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME задано відносним шляхом, який не вказує місця для файлу даних</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion тримає їх у пам’яті й спробує знову під час наступного збереження та під час закриття.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion тримає його в пам’яті й спробує знову під час наступного збереження та під час закриття.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Рекорди показують їх лише до кінця цього запуску.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Ім’я показується лише до кінця цього запуску.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Перенесено всі його записи (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Перенесено частину його записів (%1 з %2); решту не вдалося прочитати, їх бракує.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Не вдалося перенести жодного його запису (0 з %1 знайдених).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>У ньому не було записів Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME задано відносним шляхом «%1», який не враховується, як вимагають правила робочого столу.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>У таблиці «%1» не вдалося прочитати %2 збережених значень (іншого типу або задовгих). Вони не показуються, і Quillion залишає їх у файлі даних як є.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Результати й імена, які Quillion тримав у пам’яті під час останнього закриття, поки не вдалося записати: %1. Вони залишаються в %2, і Quillion спробує знову під час наступного запуску.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>результати гри, що закінчилася %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>ім’я «%1» гравця %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion не зміг записати те, що тримав у пам’яті (%1): %2.
%3

Спробувати записати знову чи вийти й втратити їх?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Вийти без збереження</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Перенесено частину його записів (%1 з %2 знайдених); файл було пошкоджено, тож можуть бути відсутні й інші.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>У таблиці «%1» бракує збережених значень (%2): файл даних було пошкоджено. Записи, до яких вони належали, відтепер порожні.</translation>
    </message>
</context>
</TS>
