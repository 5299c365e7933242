<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>By the Marrowby games team</source>
        <translation>Del equipo de juegos Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Acerca del juego Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Este juego es software libre: puedes</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>copiarlo y modificarlo según la GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>versión 3 o posterior. NO tiene GARANTÍA.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Arrastra iconos de los recuadros Colores o Formas para formar un intento.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Has terminado con los colores. Adivina las formas para completar el código.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Has terminado con las formas. Adivina los colores para completar el código.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>El código está completo. Pulsa &apos;Siguiente jugador&apos; para pasar al siguiente turno.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>La partida ha terminado. Elige &apos;Nueva partida&apos; en el menú para jugar otra.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Suelta un icono en esta casilla para poner uno de los colores de tu intento.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Suelta un icono en esta casilla para poner una de las formas de tu intento.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Arrastra iconos de los recuadros Colores o Formas para completar tu intento.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Arrastra más iconos de los recuadros Colores o Formas para completar tu intento.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Pulsa el icono Adivinar colores para confirmar este intento.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Pulsa el icono Adivinar formas para confirmar este intento.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Colores y formas disponibles</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Siguiente jugador</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>Iniciar &amp;tutorial</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Cambiar nombre del jugador &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Cambiar nombre del jugador &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Nombres de jugadores</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;Acerca de Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (teclas %2 y %3). Intro o Espacio pone este icono en la primera casilla vacía de la fila actual; también puedes arrastrarlo allí.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Casilla de color. En la fila actual, suelta aquí un color; el botón derecho, Supr o Retroceso la vacían. Una casilla llena: Intro o Espacio copia su color en la fila actual, igual que arrastrarlo allí. Las flechas llevan de una casilla a otra.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Casilla de forma. En la fila actual, suelta aquí una forma; el botón derecho, Supr o Retroceso la vacían. Una casilla llena: Intro o Espacio copia su forma en la fila actual, igual que arrastrarla allí. Las flechas llevan de una casilla a otra.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Confirma el intento de la fila de colores actual cuando está llena (Intro o Espacio).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Confirma el intento de la fila de formas actual cuando está llena (Intro o Espacio).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Limpia los tableros para el turno del siguiente jugador cuando el código está completo (Intro o Espacio).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Poner en el intento</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Pone este icono en la primera casilla vacía de la fila actual.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Vaciar la casilla</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Quita el icono de esta casilla de la fila actual.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>negras %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>blancas %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>sin fichas</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>fila de colores %1, casilla %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>fila de formas %1, casilla %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>fila de colores %1, ficha %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>fila de formas %1, ficha %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>Recuadro Colores</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>Recuadro Formas</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>%1, indicador de turno</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1, puntos</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Adivinar colores</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Adivinar formas</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, ronda %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1, puntos totales</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Esta elección no se pudo guardar en %1, así que solo vale hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>El ordenador está jugando su turno.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>El &amp;ordenador juega de jugador 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperto</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, fila %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 en %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 vaciada.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>La fila de colores está llena.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>La fila de formas está llena.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>El lado de los colores ha terminado.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>El lado de las formas ha terminado.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 obtiene %2; total %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>El tutorial ha terminado.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>fila de colores %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>fila de formas %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; casilla %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, teclas %2 y %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>turno actual</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, repartida</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, descartada</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Aún posibles: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>¿Rendirte con los colores de este código? Cuentan 10, como los colores no hallados en ocho intentos.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>¿Rendirte con las formas de este código? Cuentan 10, como las formas no halladas en ocho intentos.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Pista: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Aún son posibles %1 códigos de colores.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Aún es posible 1 código de colores.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Aún son posibles %1 códigos de formas.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Aún es posible 1 código de formas.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Este intento no podía ser el código: la fila %1 lo descartaba.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Este intento no podía ser el código: la tabla lo descartaba.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Este intento no podía ser el código: las respuestas de las formas lo descartaban.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Este intento no podía ser el código: las respuestas de los colores lo descartaban.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Tu puntuación en este código: %1; la del solucionador habría sido %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Tu puntuación en este código: %1, igual que la del solucionador.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>En esta partida se usó una pista, así que no entra en los récords.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Te has rendido con los colores.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Te has rendido con las formas.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>&amp;Mostrar posibilidades</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Rendirse</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escribe como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menú del sistema</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Esto cerrará la partida actual. ¿Quieres salir?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Esto reiniciará la partida actual. ¿Quieres empezar de nuevo?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Esto terminará la partida actual y empezará un tutorial. ¿Quieres ver el tutorial?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Ambos</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Jugador &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Jugador &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 puntos, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion nació de un juego de códigos con lápiz y papel, jugado
durante muchas tardes largas. Se regala: cópialo y pásaselo a
cualquiera que disfrute descifrando códigos, siempre que nadie
tenga que pagar por él.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Escribí este juego para aprender. Eso ya es recompensa suficiente
en un campo en el que estar al día técnicamente importa mucho más
que la próxima nómina.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>manera. No puedo garantizar que la versión que tienes no haya sido
modificada. Por eso, te recomiendo que analices todos los archivos
con un antivirus. También te recomiendo usar protección antivirus,
sobre todo la primera vez que ejecutes programas que no vengan en
caja precintada.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>No me hago responsable de ningún problema que pueda sufrir tu
ordenador por ejecutar Quillion. No me imagino que vaya a pasar
nada terrible, pero tengo que incluir este aviso.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Gracias por jugar.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Escrito por el equipo de juegos Marrowby, Marrowby, noviembre de 1996.
Envía tus comentarios al equipo de juegos Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion gira en torno a un conjunto de 25 combinaciones de color
y forma. Se eligen tres de estas combinaciones y se ocultan como un
código que el jugador debe adivinar.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Los intentos se dividen en colores y formas. En el fondo, adivinas
dos códigos distintos: uno de tres colores y otro de tres formas.
Pero como cada combinación de color y forma solo puede salir una
vez por partida, a menudo puedes descartar intentos erróneos
sabiendo qué combinaciones han salido ya. Esto es especialmente
importante al final de la partida.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Las combinaciones disponibles aparecen en la tabla del centro del
tablero.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Para hacer un intento, arrastra los iconos de las esquinas inferiores
a la zona resaltada del tablero para elegir tres colores o tres
formas. Con el botón derecho sobre un icono lo quitas del intento en
curso. También puedes arrastrar iconos de color o de forma de
intentos anteriores o del actual. Cuando estés conforme con tu
intento, pulsa el icono Adivinar colores o Adivinar formas, junto a
los recuadros Colores y Formas.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>El programa responde poniendo fichas negras o blancas junto a tu
intento. Cada ficha negra indica que un color o una forma de tu
intento está en el código oculto y en la posición correcta. Cada
ficha blanca indica que un color o una forma de tu intento está en
el código oculto, pero en una posición equivocada. Las fichas no
indican qué colores o formas eran los correctos. Tres fichas negras
indican que has acertado la parte de colores o de formas del código.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>No tienes por qué alternar los lados del tablero, ni estás obligado
a terminar con los colores antes de adivinar las formas, ni al revés.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Cuando hayas adivinado el código oculto (o hayas gastado todos los
intentos), pulsa el botón Siguiente jugador para preparar el
siguiente código de tres combinaciones. Una partida tiene ocho
códigos. Puedes jugar contra un amigo (recuerda que el jugador 2
tiene ventaja) o sumar las puntuaciones de ambos jugadores para el
reto definitivo.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Para ver cómo se adivina, imagina un código oculto como este:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>AZUL/CORAZÓN    ROJO/DIAMANTE    AMARILLO/OCTÁGONO</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>En el lado de los colores, pruebas: AZUL, AMARILLO, VERDE
Recibes una ficha negra por el azul, acertado en la primera
posición. También recibes una ficha blanca por el amarillo, que
pusiste en la segunda posición cuando debería estar en la tercera.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>En el lado de las formas, pruebas: OCTÁGONO, CORAZÓN, DIAMANTE
Recibes tres fichas blancas por ese intento, ya que todas las
formas están en el código, pero ninguna en la posición correcta.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Cuando sepas qué formas o colores son los correctos, puedes
consultar la tabla de combinaciones usadas del centro del tablero
para ayudarte a adivinar.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Para ver una demostración no interactiva de una ronda de juego,
elige Iniciar tutorial en el menú Información.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Texto de las instrucciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Aviso</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Ejemplo</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>¿Juegas solo? Marca El ordenador juega de jugador 2 en el menú
Nombres de jugadores. El ordenador juega entonces los códigos del
jugador 2 en el tablero, jugada a jugada, y te deja el tablero cuando
ha descifrado su código. Fácil prueba cualquier código aún posible;
Experto, el mejor intento que hay. Sus partidas entran en los récords
con el nombre Ordenador.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>También puedes jugar con el teclado. Tab recorre el tablero y las
flechas avanzan por una fila; Intro o Espacio pone el icono elegido en
la primera casilla libre de la fila actual, o copia un icono de un
intento anterior. Supr quita un icono del intento actual. Las teclas
1 a 5 ponen los colores y 6 a 0 las formas, y la ayuda emergente de
cada icono dice sus teclas. Intro sobre el icono Adivinar colores o
Adivinar formas confirma el intento.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>¿Atascado? Pista, en el menú Juego (Ctrl+H), llena la fila actual con
el mejor intento que permite el tablero; pulsa Intro para confirmarlo.
Una partida en la que se usó una pista no entra en los récords. Con
Mostrar posibilidades marcado, cada respuesta dice cuántos códigos
siguen siendo posibles, se señala el intento que no podía ser el código
y cada código terminado compara tu puntuación con la del programa.
Rendirse termina el lado en el que estás: cuenta 10, como si no se
hubiera hallado en ocho intentos.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>¡Enhorabuena! Has entrado en la codiciada</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>lista de récords. Escribe tu nombre.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Un nuevo récord en la tabla del Jugador 1: %1 puntos.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Un nuevo récord en la tabla del Jugador 2: %1 puntos.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Un nuevo récord en la tabla de Ambos: %1 puntos.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Escribe el nombre.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Explicación del tutorial</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Bienvenido al tutorial de Quillion. Esta demostración no es interactiva: muestra un ejemplo de la ronda 2 del jugador 1. Para terminar el tutorial, pulsa &apos;Cancelar&apos; en cualquier aviso. Si una de estas ventanas de información te tapa el tablero, arrástrala con el ratón por la barra de arriba para apartarla.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Empezamos por el lado de los colores. Arrastrando los iconos desde la parte de abajo de la pantalla, ponemos los colores amarillo, morado y rojo. Por ahora, vamos a ciegas.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Confirmamos el intento pulsando el icono Adivinar colores, abajo a la izquierda de la pantalla. Una ficha blanca indica que solo acertamos un color, y que está en una posición equivocada.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Ahora pasamos al lado de las formas. Arrastrando y soltando los iconos de formas, formamos el intento corazón, octágono, diamante.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Confirmamos el intento con el icono Adivinar formas, abajo a la derecha de la pantalla. Esta vez nos ha ido mejor: una ficha negra por una forma en la posición correcta y una ficha blanca por otra forma acertada, aunque en la posición equivocada.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Suponemos, al azar, que el rojo era el color acertado del primer intento. Pero tenemos que sacar el icono rojo de la tercera posición, porque el primer intento nos dio una ficha blanca, no una negra. Añadimos los dos colores que aún no hemos probado: verde y azul.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Este intento no nos lleva mucho más lejos. Solo una ficha negra: un color acertado en la posición correcta. Adiós al rojo. El rojo no puede estar en el código oculto. Si estuviera, no podría haber verde ni azul, ni tampoco morado ni amarillo. Solo podría haber tres iconos rojos. Sabemos que no es así, porque entonces el primer intento habría dado una ficha negra, no una blanca.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Volvemos al lado de las formas. Repetimos el corazón en la primera posición, suponiendo que nos dio la ficha negra del primer intento. Pasamos el octágono a la tercera posición, por la ficha blanca. Y ponemos un trébol en medio, porque aún no hemos probado el trébol.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>¡Increíble! Acertamos. Y en solo dos intentos. Todo es cuestión de enchufe.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Vamos al grano. Veamos la primera posición. Sabemos que no es rojo, porque ya hemos descartado el rojo del código. Sabemos que no es amarillo, porque entonces habríamos recibido una ficha negra en el primer intento. Es hora de consultar la tabla de combinaciones usadas del centro del tablero. Sabemos que la primera posición es un corazón y, como el corazón azul y el corazón verde ya han salido, descartamos el azul y el verde. ¡La primera posición tiene que ser morada!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Ahora hay que explicar la ficha negra del segundo intento. Sabemos que es el verde en medio o el azul en la tercera posición. Consultando la tabla de combinaciones usadas, podemos descartar el azul, porque el octágono azul ya ha salido. El verde tiene que ir en medio.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Ya tenemos explicadas la ficha blanca del primer intento y la ficha negra del segundo. Además, hemos probado los cinco colores. Así que la tercera posición tiene que ser un segundo icono morado o un segundo verde. Cualquier otro habría dado más fichas en los intentos anteriores. Como no hay forma de saber cuál es, ponemos otro verde.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Bueno, nuestras suposiciones eran correctas. Dos fichas negras por los iconos morado y verde. Pero en la tercera casilla tenía que ir el morado, no el verde. No siempre se acierta a la primera, aunque conozcas casi todo el código oculto.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>¡Lo conseguimos! El morado estaba en la tercera posición. Hemos sacado 6 puntos en esta ronda, nada mal para ser tan pronto en la partida. Se vuelve más fácil cuando ya han salido más combinaciones. Ahora pulsarías el botón &apos;Siguiente jugador&apos; para preparar el tablero para el turno del siguiente jugador.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Pulsa &apos;Aceptar&apos; para terminar el tutorial. ¡Ya estás listo para jugar!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Tutorial de Quillion en curso. Pulsa &apos;Cancelar&apos; en cualquier aviso para salir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>Az</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>Am</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>M</translation>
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
        <translation>Uso: quillion [opciones]
Un juego de tablero para dos jugadores en el que se descifran códigos.

Opciones:
  -h, --help     Muestra esta ayuda y sale.
  -v, --version  Muestra la versión del programa y sale.

Los datos se guardan en $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ si XDG_DATA_HOME no está definida).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Prueba &apos;quillion --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>no se encuentra ninguna pantalla (no están definidas ni DISPLAY ni WAYLAND_DISPLAY); inícialo desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>no se puede abrir la pantalla &quot;%1&quot;; inícialo desde una sesión de escritorio.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>no se pudo iniciar el sistema de ventanas: %1</translation>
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
        <translation>vacía</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>sin puntuar todavía</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>ficha negra</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>ficha blanca</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>sin ficha</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamante</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trébol</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pica</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octágono</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>corazón</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>octágono rojo</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>octágono verde</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>octágono azul</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>octágono amarillo</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>octágono morado</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>corazón rojo</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>corazón verde</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>corazón azul</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>corazón amarillo</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>corazón morado</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>trébol rojo</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>trébol verde</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>trébol azul</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>trébol amarillo</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>trébol morado</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>pica roja</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>pica verde</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>pica azul</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>pica amarilla</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>pica morada</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>diamante rojo</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>diamante verde</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>diamante azul</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>diamante amarillo</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>diamante morado</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>turno actual</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>suelta aquí</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>emblema</translation>
    </message>
    <message>
        <source>used</source>
        <translation>usada</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>M</translation>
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
        <translation>D</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Un nombre se guarda en %1 bytes: una letra de la mayoría de los alfabetos ocupa uno o dos, un carácter chino, japonés o coreano tres. Se rechaza un carácter que no quepa.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>No se pudieron guardar los puntos de esta partida</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>No se pudo guardar el nuevo nombre del jugador</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>No se pudieron leer los nombres de los jugadores</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>No se pudieron leer los récords</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>otro programa está usando el archivo de datos</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>el archivo de datos o su disco son de solo lectura</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion no tiene permiso para leer o modificar el archivo de datos o su carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>los datos son de una versión más reciente de Quillion, y esta versión no los modifica</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>en su lugar hay un archivo que no es el archivo de datos de Quillion y no se puede apartar</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>no se puede crear ahí el archivo de datos (hay un archivo en medio, la ruta es demasiado larga o no hay carpeta personal)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha dado un error</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>no se pudo usar el archivo de datos</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>El tablero muestra los nombres predeterminados.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Archivo de datos: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>No hay sitio para un archivo de datos: no están definidas ni HOME ni XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Los puntos y nombres que antes no se pudieron guardar ya están guardados.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>No se pudo usar el archivo de datos, así que se ha apartado y guardado como %1. Se ha empezado un archivo de datos nuevo.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>No se pudo leer ninguno de sus datos.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>El archivo de datos lo escribió una versión más reciente de Quillion. Esta versión muestra los récords pero no los modifica, así que los nuevos puntos y nombres no se guardan.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Los resultados y nombres que Quillion guardó al cerrarse la última vez ya están guardados.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME indica una ruta relativa, que no señala ningún lugar para el archivo de datos</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion los conserva y vuelve a intentarlo al guardar la próxima vez y al cerrarse.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion lo conserva y vuelve a intentarlo al guardar la próxima vez y al cerrarse.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Récords los muestra solo durante esta sesión.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>El nombre se muestra solo durante esta sesión.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Se trasladaron todos sus datos (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Se trasladaron algunos de sus datos (%1 de %2); los demás no se pudieron leer y faltan.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>No se pudo trasladar ninguno de sus datos (0 de los %1 encontrados).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>No contenía datos de Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME indica la ruta relativa «%1», que se ignora, como piden las normas del escritorio.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>En la tabla %1 no se pudieron leer %2 valores guardados (de otro tipo o demasiado largos). No se muestran, y Quillion los deja como están en el archivo de datos.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Los resultados y nombres que Quillion conservó al cerrarse la última vez aún no se pudieron guardar: %1. Siguen en %2, y Quillion volverá a intentarlo la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>los resultados de la partida que terminó el %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>el nombre «%1» del jugador %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion no pudo guardar lo que conservaba (%1): %2.
%3

¿Intentar guardarlos de nuevo, o salir y perderlos?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Se trasladaron algunos de sus datos (%1 de los %2 encontrados); el archivo estaba dañado, así que pueden faltar otros.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>En la tabla %1 faltan %2 valores guardados: el archivo de datos estaba dañado. Las entradas a las que pertenecían quedan vacías a partir de ahora.</translation>
    </message>
</context>
</TS>
