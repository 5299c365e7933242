<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Da equipe de jogos Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>Sobre o jogo Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Este jogo é software livre: você pode</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>copiá-lo e alterá-lo nos termos da GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>versão 3 ou posterior. NÃO há GARANTIA.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Arraste ícones das caixas Cores ou Formas para montar um palpite.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Você terminou as cores. Adivinhe as formas para completar o código.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Você terminou as formas. Adivinhe as cores para completar o código.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>O código está completo. Clique em &apos;Próximo jogador&apos; para passar a vez.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>O jogo terminou. Escolha &apos;Novo jogo&apos; no menu para começar outro jogo.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Solte um ícone nesta casa para definir uma das cores do seu palpite.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Solte um ícone nesta casa para definir uma das formas do seu palpite.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Arraste ícones das caixas Cores ou Formas para completar seu palpite.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Arraste mais ícones das caixas Cores ou Formas para completar seu palpite.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Clique no ícone Palpite de cores para confirmar este palpite.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Clique no ícone Palpite de formas para confirmar este palpite.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Cores e formas disponíveis</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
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
        <translation>Cores</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Próximo jogador</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>Iniciar &amp;tutorial</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Mudar nome do jogador &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Mudar nome do jogador &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Nomes dos jogadores</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>&amp;Sobre o Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (teclas %2 e %3). Enter ou Espaço coloca este ícone na primeira casa vazia da linha atual; ou arraste-o até lá.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Casa de cor. Na linha atual, solte uma cor aqui; o botão direito, Delete ou Backspace a esvaziam. Numa casa preenchida: Enter ou Espaço copia a cor dela para a linha atual, como arrastá-la até lá. As setas passam de uma casa para outra.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Casa de forma. Na linha atual, solte uma forma aqui; o botão direito, Delete ou Backspace a esvaziam. Numa casa preenchida: Enter ou Espaço copia a forma dela para a linha atual, como arrastá-la até lá. As setas passam de uma casa para outra.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Confirma o palpite da linha de cores atual quando ela está cheia (Enter ou Espaço).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Confirma o palpite da linha de formas atual quando ela está cheia (Enter ou Espaço).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Limpa os tabuleiros para a vez do próximo jogador quando o código está completo (Enter ou Espaço).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Colocar no palpite</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Coloca este ícone na primeira casa vazia da linha atual.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Esvaziar a casa</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Tira o ícone desta casa da linha atual.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>pretos %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>brancos %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>nenhum pino</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>linha de cores %1, casa %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>linha de formas %1, casa %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>linha de cores %1, pino %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>linha de formas %1, pino %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>Caixa Cores</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>Caixa Formas</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>%1, indicador de vez</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1, pontos</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Palpite de cores</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Palpite de formas</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, turno %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>%1, pontos totais</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Não foi possível salvar esta escolha em %1, então ela vale só até o jogo ser fechado.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>O computador está jogando a vez dele.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>O &amp;computador joga como jogador 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>%1, linha %2: %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 em %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 esvaziada.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>A linha de cores está cheia.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>A linha de formas está cheia.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>O lado das cores terminou.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>O lado das formas terminou.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 fez %2; total %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Novo jogo.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>O tutorial terminou.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>linha de cores %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>linha de formas %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1; casa %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, teclas %2 e %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluída</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>vez atual</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tabela</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, sorteada</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, descartada</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Ainda possíveis: %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Desistir das cores deste código? Elas contam 10, como cores não achadas em oito palpites.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Desistir das formas deste código? Elas contam 10, como formas não achadas em oito palpites.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Dica: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Ainda são possíveis %1 códigos de cores.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Ainda é possível 1 código de cores.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Ainda são possíveis %1 códigos de formas.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Ainda é possível 1 código de formas.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Este palpite não podia ser o código: a linha %1 o excluía.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Este palpite não podia ser o código: a tabela o excluía.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Este palpite não podia ser o código: as respostas das formas o excluíam.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Este palpite não podia ser o código: as respostas das cores o excluíam.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Sua pontuação neste código: %1; a do solucionador seria %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Sua pontuação neste código: %1, igual à do solucionador.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>Uma dica foi usada neste jogo, então ele não entra nos recordes.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Você desistiu das cores.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Você desistiu das formas.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>Mostrar &amp;possibilidades</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>D&amp;esistir</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Digite no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu do sistema</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Este comando vai encerrar o jogo atual. Quer sair?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Este comando vai reiniciar o jogo atual. Quer começar de novo?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Este comando vai encerrar o jogo atual e iniciar um tutorial. Quer ver o tutorial?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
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
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Ambos</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Jogador &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Jogador &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 pontos, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>O Quillion nasceu de um jogo de códigos com lápis e papel, jogado em
muitas noites compridas. Ele é distribuído de graça: copie e passe
adiante para quem gosta de decifrar códigos, desde que ninguém
precise pagar por ele.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>Escrevi este jogo para aprender. Isso já é recompensa suficiente
numa área em que a vitalidade técnica importa muito mais do que o
próximo salário.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>forma. Não posso garantir que a versão que você tem não tenha sido
alterada. Por isso, recomendo que você examine todos os arquivos com
um antivírus. Também recomendo usar um programa de proteção contra
vírus, principalmente ao rodar pela primeira vez programas que não
vieram em caixa lacrada.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Não me responsabilizo por nenhum problema no seu computador que
aconteça por rodar o Quillion. Não consigo imaginar nada terrível
acontecendo, mas preciso incluir este aviso.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Obrigado por jogar.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Escrito pela equipe de jogos Marrowby, Marrowby, novembro de 1996.
Mande seus comentários para a equipe de jogos Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>O Quillion gira em torno de um conjunto de 25 combinações de cor e
forma. Três dessas combinações são sorteadas e escondidas como um
código para o jogador adivinhar.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Os palpites são separados em cores e formas. Na prática, você está
adivinhando dois códigos diferentes: um de três cores e um de três
formas. Mas como cada combinação de cor e forma só pode aparecer uma
vez por jogo, muitas vezes você pode eliminar palpites errados
sabendo quais combinações já apareceram. Isso é muito importante no
fim do jogo.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>As combinações disponíveis aparecem na tabela no meio do tabuleiro.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Para dar um palpite, arraste os ícones de cada canto de baixo para a
parte destacada do tabuleiro e escolha três cores ou três formas.
Com o botão direito sobre um ícone, você o tira do palpite atual.
Também dá para arrastar ícones de cor ou de forma de palpites
anteriores ou do atual. Quando estiver satisfeito com o palpite,
clique no ícone Palpite de cores ou Palpite de formas, ao lado das
caixas Cores e Formas.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>O programa responde colocando pinos pretos ou brancos ao lado do seu
palpite. Cada pino preto indica que uma cor ou forma do palpite está
no código secreto e na posição certa. Cada pino branco indica que
uma cor ou forma do palpite está no código secreto, mas na posição
errada. Os pinos não dizem quais cores ou formas estavam certas.
Três pinos pretos indicam que você acertou a parte de cores ou de
formas do código.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Você não precisa alternar os lados do tabuleiro, nem é obrigado a
terminar as cores antes de adivinhar as formas, ou vice-versa.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Quando você tiver acertado o código secreto (ou usado todos os
palpites), clique no botão Próximo jogador para preparar o próximo
código de três combinações. Um jogo tem oito códigos. Você pode
jogar contra um amigo (lembre-se de que o jogador 2 tem vantagem)
ou somar os pontos dos dois jogadores para o desafio supremo.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Para ver como os palpites funcionam, imagine este código secreto:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>AZUL/COPAS    VERMELHO/OUROS    AMARELO/OCTÓGONO</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>No lado das cores, você tenta: AZUL, AMARELO, VERDE
Você recebe um pino preto pelo azul, acertado na primeira posição.
Também recebe um pino branco pelo amarelo, que você pôs na segunda
posição quando ele deveria estar na terceira.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>No lado das formas, você tenta: OCTÓGONO, COPAS, OUROS
Você recebe três pinos brancos por esse palpite, já que todas as
formas estão no código, mas nenhuma na posição certa.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Quando souber quais formas ou cores estão certas, consulte a tabela
de combinações usadas no centro do tabuleiro para ajudar nos palpites.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Para ver uma demonstração não interativa de um turno, escolha
Iniciar tutorial no menu Informações.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Texto das instruções</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Aviso</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Exemplo</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Jogando sozinho? Marque O computador joga como jogador 2 no menu
Nomes dos jogadores. O computador joga então os códigos do jogador 2
no tabuleiro, uma jogada de cada vez, e deixa o tabuleiro para você
quando decifra o código dele. Fácil tenta qualquer código ainda
possível; Especialista, o melhor palpite. Os jogos dele entram nos
recordes com o nome Computador.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Você também pode jogar pelo teclado. Tab percorre o tabuleiro e as
setas andam por uma fileira; Enter ou Espaço põe o ícone escolhido na
primeira casa livre da fileira atual, ou copia um ícone de um palpite
anterior. Delete tira um ícone do palpite atual. As teclas 1 a 5 põem
as cores e 6 a 0 as formas, e a dica de cada ícone mostra suas teclas.
Enter no ícone Palpite de cores ou Palpite de formas confirma o palpite.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Empacou? Dica, no menu Jogo (Ctrl+H), preenche a linha atual com o
melhor palpite que o tabuleiro permite; pressione Enter para confirmar.
Um jogo em que uma dica foi usada não entra nos recordes. Com Mostrar
possibilidades marcado, cada resposta diz quantos códigos ainda são
possíveis, um palpite que não podia ser o código é apontado e cada
código terminado compara sua pontuação com a do programa. Desistir
encerra o lado em que você está: conta 10, como se não tivesse sido
achado em oito palpites.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Parabéns! Você entrou na cobiçada lista</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>de recordes. Digite o seu nome.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Um novo recorde na tabela do Jogador 1: %1 pontos.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Um novo recorde na tabela do Jogador 2: %1 pontos.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Um novo recorde na tabela Ambos: %1 pontos.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Digite o nome do jogador.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Mudar nome</translation>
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
        <translation>Explicação do tutorial</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Bem-vindo ao tutorial do Quillion. Esta demonstração não é interativa: ela mostra um exemplo do turno 2 do jogador 1. Para encerrar o tutorial, é só clicar em &apos;Cancelar&apos; em qualquer aviso. Se uma destas janelas de informação tapar o tabuleiro, arraste-a com o mouse pela barra de cima para tirá-la do caminho.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>Vamos começar pelo lado das cores. Arrastando os ícones da parte de baixo da tela, colocamos as cores amarelo, roxo e vermelho. Por enquanto, é um chute no escuro.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>Confirmamos o palpite clicando no ícone Palpite de cores, no canto inferior esquerdo da tela. Um pino branco indica que acertamos só uma cor, e que ela está na posição errada.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Agora vamos para o lado das formas. Arrastando e soltando os ícones de formas, montamos o palpite copas, octógono, ouros.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>Usamos o ícone Palpite de formas, no canto inferior direito da tela, para confirmar o palpite. Desta vez nos saímos melhor: um pino preto por uma forma na posição certa e um pino branco por outra forma certa, só que na posição errada.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>Supomos, ao acaso, que o vermelho era a cor certa do primeiro palpite. Mas temos que tirar o ícone vermelho da terceira posição, porque ganhamos um pino branco, e não um preto, no primeiro palpite. Acrescentamos as duas cores que ainda não tentamos: verde e azul.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Esse palpite não nos leva muito longe. Só um pino preto: uma cor certa na posição certa. Adeus, vermelho. O vermelho não pode estar no código secreto. Se estivesse, não poderia haver verde nem azul, nem roxo nem amarelo. Só poderia haver três ícones vermelhos. Sabemos que isso não é verdade, porque aí o primeiro palpite teria dado um pino preto, e não um branco.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>De volta ao lado das formas. Repetimos copas na primeira posição, supondo que foi essa a forma que deu o pino preto no primeiro palpite. Passamos o octógono para a terceira posição, por causa do pino branco. E pomos paus no meio, porque ainda não tentamos paus.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Incrível! Acertamos. E em só dois palpites. É tudo questão de QI: quem indica.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Agora, ao que interessa. Vamos cuidar da primeira posição. Sabemos que não é vermelho, porque já eliminamos o vermelho do código. Sabemos que não é amarelo, porque senão teríamos recebido um pino preto no primeiro palpite. Hora de consultar a tabela de combinações usadas no meio do tabuleiro. Sabemos que a primeira posição é copas e, como copas azul e copas verde já foram usados, eliminamos o azul e o verde. A primeira posição tem que ser o roxo!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Agora precisamos explicar o pino preto do segundo palpite. Sabemos que é o verde no meio ou o azul na terceira posição. Consultando a tabela de combinações usadas, podemos eliminar o azul, porque o octógono azul já foi usado. O verde tem que estar no meio.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>Já explicamos o pino branco do primeiro palpite e o pino preto do segundo. Também já tentamos as cinco cores. Então a terceira posição tem que ser um segundo ícone roxo ou um segundo verde. Qualquer outra coisa teria dado mais pinos nos palpites anteriores. Como não há como saber qual é o certo, pomos mais um verde.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Bem, nossas suposições estavam certas. Dois pinos pretos pelos ícones roxo e verde. Mas na terceira posição devia ser o roxo, e não o verde. Nem sempre dá para acertar de primeira, mesmo sabendo quase todo o código secreto.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>Conseguimos! O roxo estava na terceira posição. Fizemos 6 pontos nesse turno, nada mal para o começo do jogo. Fica mais fácil quando mais combinações já foram usadas. Agora você clicaria no botão &apos;Próximo jogador&apos; para preparar o tabuleiro para a vez do próximo jogador.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Clique em &apos;OK&apos; para encerrar o tutorial. Você está pronto para jogar!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Tutorial do Quillion em andamento. Clique em &apos;Cancelar&apos; em qualquer aviso para sair.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Vm</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The mark on every green tile, slot and chart cell.</extracomment>
        <translation>Vd</translation>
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
        <translation>R</translation>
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
        <translation>Uso: quillion [opções]
Um jogo de tabuleiro de decifrar códigos para dois jogadores.

Opções:
  -h, --help     Mostra esta ajuda e sai.
  -v, --version  Mostra a versão do programa e sai.

Os dados ficam em $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ quando XDG_DATA_HOME não está definida).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Tente &apos;quillion --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>nenhuma tela encontrada (nem DISPLAY nem WAYLAND_DISPLAY estão definidas); inicie-o a partir de uma sessão gráfica.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>não é possível abrir a tela &quot;%1&quot;; inicie-o a partir de uma sessão gráfica.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>não foi possível iniciar o sistema de janelas: %1</translation>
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
        <translation>vazia</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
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
        <translation>amarelo</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>ainda sem pontos</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>pino preto</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>pino branco</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>sem pino</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>club</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octógono</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>octógono vermelho</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>octógono verde</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>octógono azul</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>octógono amarelo</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>octógono roxo</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>copas vermelho</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>copas verde</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>copas azul</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>copas amarelo</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>copas roxo</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>paus vermelho</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>paus verde</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>paus azul</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>paus amarelo</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>paus roxo</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>espadas vermelho</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>espadas verde</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>espadas azul</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>espadas amarelo</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>espadas roxo</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>ouros vermelho</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>ouros verde</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>ouros azul</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>ouros amarelo</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>ouros roxo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>vez atual</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>solte aqui</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>The key that puts green into the colour row.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The key that puts blue into the colour row.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>R</translation>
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
        <translation>P</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The key that puts the spade into the shape row.</extracomment>
        <translation>E</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Um nome é guardado em %1 bytes: uma letra da maioria dos alfabetos ocupa um ou dois, um caractere chinês, japonês ou coreano três. Um caractere que não caberia é recusado.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado após &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Não foi possível salvar os pontos deste jogo</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Não foi possível salvar o novo nome do jogador</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Não foi possível ler os nomes dos jogadores</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Não foi possível ler os recordes</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>o arquivo de dados está sendo usado por outro programa</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>o arquivo de dados ou o disco dele é somente leitura</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>o Quillion não tem permissão para ler ou alterar o arquivo de dados ou a pasta dele</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>os dados são de uma versão mais nova do Quillion, e esta versão não os altera</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>há no lugar dele um arquivo que não é o arquivo de dados do Quillion e que não pode ser tirado do caminho</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>não é possível criar o arquivo de dados ali (há um arquivo atrapalhando, o caminho é longo demais ou não há pasta pessoal)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>o disco informou um erro</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>não foi possível usar o arquivo de dados</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>O tabuleiro mostra os nomes padrão.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Arquivo de dados: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Não há lugar para um arquivo de dados: nem HOME nem XDG_DATA_HOME estão definidas.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Os pontos e nomes que não puderam ser salvos antes agora estão salvos.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Não foi possível usar o arquivo de dados, então ele foi posto de lado e guardado como %1. Um novo arquivo de dados foi criado.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Nenhum dado dele pôde ser lido.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>O arquivo de dados foi gravado por uma versão mais nova do Quillion. Esta versão mostra os recordes, mas não os altera, então novos pontos e nomes não são salvos.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Os resultados e nomes que o Quillion guardou ao ser fechado da última vez agora estão salvos.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME indica um caminho relativo, que não aponta lugar algum para o arquivo de dados</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>O Quillion os guarda e tenta de novo no próximo salvamento e ao ser fechado.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>O Quillion o guarda e tenta de novo no próximo salvamento e ao ser fechado.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Recordes os mostra somente nesta sessão.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>O nome é mostrado somente nesta sessão.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Todos os seus dados foram transferidos (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Alguns dos seus dados foram transferidos (%1 de %2); os outros não puderam ser lidos e estão faltando.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Nenhum dos seus dados pôde ser transferido (0 dos %1 encontrados).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Ele não continha dados do Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME indica o caminho relativo “%1”, que é ignorado, como pedem as regras do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>Na tabela %1, %2 valores gravados não puderam ser lidos (de outro tipo ou longos demais). Eles não são mostrados, e o Quillion os deixa como estão no arquivo de dados.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Os resultados e nomes que o Quillion guardou ao ser fechado da última vez ainda não puderam ser salvos: %1. Eles ficam em %2, e o Quillion tenta de novo na próxima vez que for iniciado.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>os resultados da partida que terminou em %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>o nome “%1” do jogador %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>O Quillion não pôde salvar o que guardou (%1): %2.
%3

Tentar salvá-los de novo, ou sair e perdê-los?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Alguns dos seus dados foram transferidos (%1 dos %2 encontrados); o arquivo estava danificado, então outros também podem estar faltando.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>Na tabela %1 faltam %2 valores gravados: o arquivo de dados estava danificado. As entradas a que pertenciam ficam vazias de agora em diante.</translation>
    </message>
</context>
</TS>
