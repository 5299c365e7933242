<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Par l&apos;équipe de jeux Marrowby</translation>
    </message>
    <message>
        <source>About the Vantor Game</source>
        <translation>À propos du jeu Vantor</translation>
    </message>
    <message>
        <source>This game is free software: you may</source>
        <translation>Ce jeu est un logiciel libre&#xa0;: vous pouvez le</translation>
    </message>
    <message>
        <source>copy and change it under the GNU GPL,</source>
        <translation>copier et le modifier selon la GNU GPL,</translation>
    </message>
    <message>
        <source>version 3 or later. There is NO WARRANTY.</source>
        <translation>version 3 ou ultérieure. Il n&apos;y a AUCUNE GARANTIE.</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Drag icons from the Color or Shape boxes to construct a guess.</source>
        <translation>Faites glisser des icônes des cadres Couleurs ou Formes pour composer un essai.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing colors. Guess the shapes to complete the pattern.</source>
        <translation>Vous avez fini de deviner les couleurs. Devinez les formes pour compléter le code.</translation>
    </message>
    <message>
        <source>You&apos;ve finished guessing shapes. Guess the colors to complete the pattern.</source>
        <translation>Vous avez fini de deviner les formes. Devinez les couleurs pour compléter le code.</translation>
    </message>
    <message>
        <source>The Pattern is complete. Select &apos;Next Player&apos; to continue to the next turn.</source>
        <translation>Le code est complet. Cliquez sur «&#xa0;Joueur suivant&#xa0;» pour passer au tour suivant.</translation>
    </message>
    <message>
        <source>The Game is complete. Select &apos;New Game&apos; from the Menu to start a new game.</source>
        <translation>La partie est terminée. Choisissez «&#xa0;Nouvelle partie&#xa0;» dans le menu pour en commencer une autre.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the colors in your guess.</source>
        <translation>Déposez une icône à cette position pour choisir l&apos;une des couleurs de votre essai.</translation>
    </message>
    <message>
        <source>Drop icon into this position to set one of the shapes in your guess.</source>
        <translation>Déposez une icône à cette position pour choisir l&apos;une des formes de votre essai.</translation>
    </message>
    <message>
        <source>Drag icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Faites glisser des icônes des cadres Couleurs ou Formes pour compléter votre essai.</translation>
    </message>
    <message>
        <source>Drag additional icons from the Color or Shape boxes to complete your guess.</source>
        <translation>Faites glisser d&apos;autres icônes des cadres Couleurs ou Formes pour compléter votre essai.</translation>
    </message>
    <message>
        <source>Select the Color Guess icon to enter this guess.</source>
        <translation>Cliquez sur l&apos;icône d&apos;essai des couleurs pour valider cet essai.</translation>
    </message>
    <message>
        <source>Select the Shape Guess icon to enter this guess.</source>
        <translation>Cliquez sur l&apos;icône d&apos;essai des formes pour valider cet essai.</translation>
    </message>
    <message>
        <source>Available Colors and Shapes</source>
        <translation>Couleurs et formes disponibles</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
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
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Joueur suivant</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;Begin Tutorial</source>
        <translation>&amp;Démarrer le didacticiel</translation>
    </message>
    <message>
        <source>Change Player &amp;1 Name</source>
        <translation>Changer le nom du joueur &amp;1</translation>
    </message>
    <message>
        <source>Change Player &amp;2 Name</source>
        <translation>Changer le nom du joueur &amp;2</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>&amp;Player Names</source>
        <translation>&amp;Noms des joueurs</translation>
    </message>
    <message>
        <source>&amp;About Zelk...</source>
        <translation>À &amp;propos de Zelk...</translation>
    </message>
    <message>
        <source>%1 (keys %2 and %3). Enter or Space puts it into the first empty slot of the current row; or drag it there.</source>
        <translation>%1 (touches %2 et %3). Entrée ou Espace le place dans la première case vide de la rangée en cours&#xa0;; vous pouvez aussi l&apos;y faire glisser.</translation>
    </message>
    <message>
        <source>Color slot. In the current row, drop a color here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its color into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Case de couleur. Dans la rangée en cours, déposez ici une couleur&#xa0;; un clic droit, Suppr ou Retour arrière vide la case. Case remplie&#xa0;: Entrée ou Espace copie sa couleur dans la rangée en cours, comme si vous l&apos;y faisiez glisser. Les flèches passent d&apos;une case à l&apos;autre.</translation>
    </message>
    <message>
        <source>Shape slot. In the current row, drop a shape here; right-click, Delete or Backspace empties it. A filled slot: Enter or Space copies its shape into the current row, as dragging it there does. Arrow keys move between slots.</source>
        <translation>Case de forme. Dans la rangée en cours, déposez ici une forme&#xa0;; un clic droit, Suppr ou Retour arrière vide la case. Case remplie&#xa0;: Entrée ou Espace copie sa forme dans la rangée en cours, comme si vous l&apos;y faisiez glisser. Les flèches passent d&apos;une case à l&apos;autre.</translation>
    </message>
    <message>
        <source>Enters the guess of the current color row once it is full (Enter or Space).</source>
        <translation>Valide l&apos;essai de la rangée de couleurs en cours une fois qu&apos;elle est pleine (Entrée ou Espace).</translation>
    </message>
    <message>
        <source>Enters the guess of the current shape row once it is full (Enter or Space).</source>
        <translation>Valide l&apos;essai de la rangée de formes en cours une fois qu&apos;elle est pleine (Entrée ou Espace).</translation>
    </message>
    <message>
        <source>Clears the boards for the next player&apos;s turn once the pattern is complete (Enter or Space).</source>
        <translation>Vide le plateau pour le tour du joueur suivant une fois le code complet (Entrée ou Espace).</translation>
    </message>
    <message>
        <source>Put into the guess</source>
        <translation>Mettre dans l&apos;essai</translation>
    </message>
    <message>
        <source>Puts this icon into the first empty slot of the current row.</source>
        <translation>Place cette icône dans la première case vide de la rangée en cours.</translation>
    </message>
    <message>
        <source>Empty the slot</source>
        <translation>Vider la case</translation>
    </message>
    <message>
        <source>Takes the icon out of this slot of the current row.</source>
        <translation>Retire l&apos;icône de cette case de la rangée en cours.</translation>
    </message>
    <message>
        <source>%1 black</source>
        <translation>noirs&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 white</source>
        <translation>blancs&#xa0;: %1</translation>
    </message>
    <message>
        <source>no chips</source>
        <translation>aucun pion</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>formes</translation>
    </message>
    <message>
        <source>color row %1, slot %2</source>
        <translation>rangée de couleurs %1, case %2</translation>
    </message>
    <message>
        <source>shape row %1, slot %2</source>
        <translation>rangée de formes %1, case %2</translation>
    </message>
    <message>
        <source>color row %1, chip %2</source>
        <translation>rangée de couleurs %1, pion %2</translation>
    </message>
    <message>
        <source>shape row %1, chip %2</source>
        <translation>rangée de formes %1, pion %2</translation>
    </message>
    <message>
        <source>Colors palette</source>
        <translation>cadre Couleurs</translation>
    </message>
    <message>
        <source>Shapes palette</source>
        <translation>cadre Formes</translation>
    </message>
    <message>
        <source>%1 turn indicator</source>
        <translation>%1, indicateur de tour</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>%1, score</translation>
    </message>
    <message>
        <source>Color Guess</source>
        <translation>Essai des couleurs</translation>
    </message>
    <message>
        <source>Shape Guess</source>
        <translation>Essai des formes</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>%1 is a player&apos;s name, %2 the number of the round</extracomment>
        <translation>%1, tour %2</translation>
    </message>
    <message>
        <source>%1 total score</source>
        <extracomment>%1 is a player&apos;s name</extracomment>
        <translation>Score total de %1</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so it holds only until the game is closed.</source>
        <translation>Ce choix n&apos;a pas pu être enregistré dans %1 ; il ne vaut que jusqu&apos;à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The computer is playing its turn.</source>
        <translation>L&apos;ordinateur joue son tour.</translation>
    </message>
    <message>
        <source>&amp;Computer Plays Player 2</source>
        <translation>L&apos;&amp;ordinateur joue le joueur 2</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>%1 row %2: %3.</source>
        <translation>Rangée %2 des %1, %3.</translation>
    </message>
    <message>
        <source>%1 into %2.</source>
        <translation>%1 dans %2.</translation>
    </message>
    <message>
        <source>%1 emptied.</source>
        <translation>%1 vidée.</translation>
    </message>
    <message>
        <source>The color row is full.</source>
        <translation>La rangée de couleurs est pleine.</translation>
    </message>
    <message>
        <source>The shape row is full.</source>
        <translation>La rangée de formes est pleine.</translation>
    </message>
    <message>
        <source>The color side is finished.</source>
        <translation>Le côté des couleurs est terminé.</translation>
    </message>
    <message>
        <source>The shape side is finished.</source>
        <translation>Le côté des formes est terminé.</translation>
    </message>
    <message>
        <source>%1 scored %2; total %3.</source>
        <translation>%1 marque %2 ; total %3.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>The tutorial is over.</source>
        <translation>Le didacticiel est terminé.</translation>
    </message>
    <message>
        <source>color row %1</source>
        <translation>rangée de couleurs %1</translation>
    </message>
    <message>
        <source>shape row %1</source>
        <translation>rangée de formes %1</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1 : %2 ; %3</translation>
    </message>
    <message>
        <source>%1; slot %2</source>
        <translation>%1 ; case %2</translation>
    </message>
    <message>
        <source>%1, keys %2 and %3</source>
        <translation>%1, touches %2 et %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>tour en cours</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>tableau</translation>
    </message>
    <message>
        <source>%1, dealt</source>
        <translation>%1, déjà sortie</translation>
    </message>
    <message>
        <source>%1, ruled out</source>
        <translation>%1, exclue</translation>
    </message>
    <message>
        <source>Still possible: %1</source>
        <translation>Encore possibles : %1</translation>
    </message>
    <message>
        <source>Give up the colors of this code? They count 10, as colors not found in eight guesses do.</source>
        <translation>Abandonner les couleurs de ce code&#xa0;? Elles comptent 10, comme des couleurs non trouvées en huit essais.</translation>
    </message>
    <message>
        <source>Give up the shapes of this code? They count 10, as shapes not found in eight guesses do.</source>
        <translation>Abandonner les formes de ce code&#xa0;? Elles comptent 10, comme des formes non trouvées en huit essais.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>%1 the hinted icons, as &quot;red, green, red&quot;</extracomment>
        <translation>Indice&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 color codes are still possible.</source>
        <translation>Encore %1 codes de couleurs possibles.</translation>
    </message>
    <message>
        <source>1 color code is still possible.</source>
        <translation>Encore 1 code de couleurs possible.</translation>
    </message>
    <message>
        <source>%1 shape codes are still possible.</source>
        <translation>Encore %1 codes de formes possibles.</translation>
    </message>
    <message>
        <source>1 shape code is still possible.</source>
        <translation>Encore 1 code de formes possible.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: row %1 ruled it out.</source>
        <translation>Cet essai ne pouvait pas être le code&#xa0;: la rangée %1 l&apos;excluait.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the chart ruled it out.</source>
        <translation>Cet essai ne pouvait pas être le code&#xa0;: le tableau l&apos;excluait.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the shape answers ruled it out.</source>
        <translation>Cet essai ne pouvait pas être le code&#xa0;: les réponses sur les formes l&apos;excluaient.</translation>
    </message>
    <message>
        <source>This guess could not have been the code: the color answers ruled it out.</source>
        <translation>Cet essai ne pouvait pas être le code&#xa0;: les réponses sur les couleurs l&apos;excluaient.</translation>
    </message>
    <message>
        <source>You scored %1 on this code; the solver would have scored %2.</source>
        <extracomment>%1 the player&apos;s score for the code just finished, %2 the solver&apos;s for the same code</extracomment>
        <translation>Votre score pour ce code&#xa0;: %1&#xa0;; celui du solveur aurait été %2.</translation>
    </message>
    <message>
        <source>You scored %1 on this code, as the solver would have.</source>
        <translation>Votre score pour ce code&#xa0;: %1, comme celui du solveur.</translation>
    </message>
    <message>
        <source>A hint was used in this game, so it does not enter the records.</source>
        <translation>Un indice a servi dans cette partie&#xa0;: elle n&apos;entre pas dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>Colors given up.</source>
        <translation>Couleurs abandonnées.</translation>
    </message>
    <message>
        <source>Shapes given up.</source>
        <translation>Formes abandonnées.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show &amp;Possibilities</source>
        <translation>Afficher les &amp;possibilités</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>System menu</source>
        <translation>Menu système</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>This command will exit the current game. Would you like to exit?</source>
        <translation>Cette commande va quitter la partie en cours. Voulez-vous quitter&#xa0;?</translation>
    </message>
    <message>
        <source>This command will restart the current game. Would you like to start over?</source>
        <translation>Cette commande va recommencer la partie en cours. Voulez-vous recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>This command will end the current game and begin a game tutorial. Would you like to see the tutorial?</source>
        <translation>Cette commande va terminer la partie en cours et lancer le didacticiel. Voulez-vous voir le didacticiel&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CHighScoresDlg</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Combined</source>
        <translation>&amp;Cumulé</translation>
    </message>
    <message>
        <source>Player &amp;1</source>
        <translation>Joueur &amp;1</translation>
    </message>
    <message>
        <source>Player &amp;2</source>
        <translation>Joueur &amp;2</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the spoken date&apos;s form</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, %4</source>
        <translation>%1. %2, %3 points, %4</translation>
    </message>
</context>
<context>
    <name>CInstructionsDlg</name>
    <message>
        <source>Quillion grew out of a pencil-and-paper code game played over many long
evenings. It is given away free of charge: copy it and pass it on to
anyone who enjoys cracking a code, as long as nobody is asked to pay.</source>
        <translation>Quillion est né d&apos;un jeu de code au crayon et au papier, joué au fil
de longues soirées. Il est offert gratuitement&#xa0;: copiez-le et passez-le
à tous ceux qui aiment percer un code, pourvu que personne n&apos;ait à payer.</translation>
    </message>
    <message>
        <source>I wrote this game as a learning experience. That&apos;s compensation
enough in a field where technical vitality is far more important
than the next paycheck.</source>
        <translation>J&apos;ai écrit ce jeu pour apprendre. C&apos;est une récompense suffisante
dans un métier où rester à la pointe compte bien plus que le
prochain salaire.</translation>
    </message>
    <message>
        <source>way. I can not guarantee that the version you see is unaltered. As
a result, I recommend that you scan all files using virus recognition
software. I also recommend using virus protection software, especially
when first running non-shrink-wrapped software.</source>
        <translation>façon. Je ne peux pas garantir que la version que vous avez sous les
yeux n&apos;a pas été modifiée. Je vous conseille donc de passer tous les
fichiers à l&apos;antivirus. Je vous conseille aussi d&apos;utiliser un logiciel
de protection antivirus, surtout quand vous lancez pour la première
fois un logiciel qui ne vient pas d&apos;une boîte sous film plastique.</translation>
    </message>
    <message>
        <source>I do not accept responsibility for any computer problems you might
experience as a result of running Quillion. I can&apos;t
imagine anything horrible taking place, but I need to include this
disclaimer.</source>
        <translation>Je décline toute responsabilité pour les problèmes informatiques que
vous pourriez rencontrer en utilisant Quillion. Je n&apos;imagine pas
qu&apos;il puisse arriver quoi que ce soit de terrible, mais je dois
inclure cet avertissement.</translation>
    </message>
    <message>
        <source>Thanks for Playing.</source>
        <translation>Merci d&apos;avoir joué.</translation>
    </message>
    <message>
        <source>Written by the Marrowby games team, Marrowby, November 1996.
Send your comments to the Marrowby games team.</source>
        <translation>Écrit par l&apos;équipe de jeux Marrowby, Marrowby, novembre 1996.
Envoyez vos commentaires à l&apos;équipe de jeux Marrowby.</translation>
    </message>
    <message>
        <source>Quillion is centered around a set of 25 color/shape
combinations. Three of these combinations are selected and hidden as
a code for the player to guess.</source>
        <translation>Quillion repose sur un ensemble de 25 combinaisons couleur/forme.
Trois de ces combinaisons sont tirées au sort et cachées&#xa0;: elles
forment le code que le joueur doit deviner.</translation>
    </message>
    <message>
        <source>Guesses are separated by color and shape. Essentially, you&apos;re guessing
two different codes - one of three colors and one of three shapes. But
since each color/shape combination can only appear once in a game, you
can often eliminate incorrect guesses by knowing which combinations
have appeared. This is particularly important late in the game.</source>
        <translation>Les essais portent séparément sur les couleurs et sur les formes. En
fait, vous devinez deux codes différents&#xa0;: l&apos;un de trois couleurs et
l&apos;autre de trois formes. Mais comme chaque combinaison couleur/forme
ne peut sortir qu&apos;une fois par partie, vous pouvez souvent écarter
de mauvais essais en sachant quelles combinaisons sont déjà sorties.
C&apos;est surtout important en fin de partie.</translation>
    </message>
    <message>
        <source>Available combinations are depicted on the chart in the middle of the
game board.</source>
        <translation>Les combinaisons disponibles sont représentées sur le tableau au
milieu du plateau de jeu.</translation>
    </message>
    <message>
        <source>To make a guess, drag the icons in each bottom corner onto the
highlighted portion of the game board to select three colors or shapes.
You can right-click on an icon to remove it from a current guess. You
can also drag color or shape icons from prior or current guesses. When
you are satisfied with your guess, select the color or shape guess icon
located next to the icon containers.</source>
        <translation>Pour faire un essai, faites glisser les icônes des coins inférieurs
sur la partie en surbrillance du plateau pour choisir trois couleurs
ou trois formes. Un clic droit sur une icône la retire de l&apos;essai en
cours. Vous pouvez aussi faire glisser les icônes de couleur ou de
forme des essais précédents ou de l&apos;essai en cours. Quand votre essai
vous convient, cliquez sur l&apos;icône d&apos;essai des couleurs ou des formes,
à côté des cadres d&apos;icônes.</translation>
    </message>
    <message>
        <source>The program will respond by allocating black or white chips next to
your guess. Each black chip indicates that a guessed color or shape is
in the hidden code and in the correct position. Each white chip
indicates that a guessed color or shape is in the hidden code and in
an incorrect position. The chips do not indicate which colors or
shapes were correct. Three black chips indicate that you&apos;ve correctly
guessed the color or shape portion of the code.</source>
        <translation>Le programme répond en plaçant des pions noirs ou blancs à côté de
votre essai. Chaque pion noir indique qu&apos;une couleur ou une forme
proposée est dans le code secret, et à la bonne position. Chaque pion
blanc indique qu&apos;une couleur ou une forme proposée est dans le code
secret, mais à une mauvaise position. Les pions n&apos;indiquent pas
quelles couleurs ou formes étaient justes. Trois pions noirs indiquent
que vous avez trouvé la partie couleurs ou la partie formes du code.</translation>
    </message>
    <message>
        <source>You don&apos;t have to alternate sides of the game board, nor are you
obligated to finish guessing colors before you guess shapes or vice versa.</source>
        <translation>Vous n&apos;êtes pas obligé d&apos;alterner les côtés du plateau, ni de finir
de deviner les couleurs avant de passer aux formes, ou l&apos;inverse.</translation>
    </message>
    <message>
        <source>When you have correctly guessed the hidden code (or when you&apos;ve used
all available guesses), press the Next Player button to set up the next
three-combination code. There are eight codes in a game. You can play
against a friend (remember that player two has an advantage) or add both
player scores for the ultimate challenge.</source>
        <translation>Quand vous avez trouvé le code secret (ou épuisé tous vos essais),
appuyez sur le bouton Joueur suivant pour préparer le code suivant,
de trois combinaisons. Une partie compte huit codes. Vous pouvez jouer
contre un ami (n&apos;oubliez pas que le joueur 2 a un avantage) ou
additionner les scores des deux joueurs pour le défi suprême.</translation>
    </message>
    <message>
        <source>For an example of how guessing works, imagine a hidden code as follows:</source>
        <translation>Pour voir comment se passent les essais, imaginez ce code secret&#xa0;:</translation>
    </message>
    <message>
        <source>BLUE/HEART    RED/DIAMOND    YELLOW/OCTAGON</source>
        <translation>BLEU/CŒUR    ROUGE/CARREAU    JAUNE/OCTOGONE</translation>
    </message>
    <message>
        <source>On the Color side, you guess: BLUE, YELLOW, GREEN
You receive one black chip for the color blue guessed correctly in 
the first position. You also receive a white chip for the color yellow
guessed in the second position since it should be in the third position.</source>
        <translation>Côté couleurs, vous proposez&#xa0;: BLEU, JAUNE, VERT
Vous recevez un pion noir pour le bleu, bien placé en première
position. Vous recevez aussi un pion blanc pour le jaune, proposé en
deuxième position alors qu&apos;il devrait être en troisième.</translation>
    </message>
    <message>
        <source>On the Shape side, you guess: OCTAGON, HEART, DIAMOND
You receive three white chips for that guess, since each shape is in
the code, but none was guessed in the correct position.</source>
        <translation>Côté formes, vous proposez&#xa0;: OCTOGONE, CŒUR, CARREAU
Vous recevez trois pions blancs pour cet essai, car chaque forme est
dans le code, mais aucune n&apos;est à la bonne position.</translation>
    </message>
    <message>
        <source>Once you know the correct shapes or colors, you can reference the
used combination chart in the center of the board to help you guess.</source>
        <translation>Une fois les bonnes formes ou couleurs trouvées, consultez le tableau
des combinaisons utilisées, au centre du plateau, pour vous aider.</translation>
    </message>
    <message>
        <source>For a non-interactive demonstration of a round of play, select Begin
Tutorial from the Information menu.</source>
        <translation>Pour une démonstration non interactive d&apos;un tour de jeu, choisissez
Démarrer le didacticiel dans le menu Informations.</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Texte des instructions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Avertissement</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <translation>&amp;Exemple</translation>
    </message>
    <message>
        <source>The &amp;Rules</source>
        <translation>Les &amp;règles</translation>
    </message>
    <message>
        <source>Playing alone? Check Computer Plays Player 2 in the Player Names menu.
The computer then plays player two&apos;s codes on the board, one move at a
time, and leaves the board to you when its code is broken. Easy guesses
any code that is still possible; Expert makes the best guess there is.
Its games enter the high-score tables under the name Computer.</source>
        <translation>Seul ? Cochez L&apos;ordinateur joue le joueur 2 dans le menu Noms des
joueurs. L&apos;ordinateur joue alors les codes du joueur 2 sur le plateau,
coup par coup, et vous rend le plateau une fois son code trouvé.
Facile propose n&apos;importe quel code encore possible ; Expert, le
meilleur essai qui soit. Ses parties entrent dans les meilleurs scores
sous le nom Ordinateur.</translation>
    </message>
    <message>
        <source>You can play by keyboard as well. Tab moves around the board and the
arrow keys along a row; Enter or Space puts the selected icon into the
first empty slot of the current row, or copies an icon from an earlier
guess. Delete removes an icon from the current guess. The keys 1 to 5
place the colors and 6 to 0 the shapes, and each icon&apos;s tooltip names
its keys. Enter on the color or shape guess icon enters the guess.</source>
        <translation>Vous pouvez aussi jouer au clavier. Tab parcourt le plateau et les
flèches avancent le long d&apos;une rangée ; Entrée ou Espace place l&apos;icône
choisie dans la première case libre de la rangée en cours, ou copie
une icône d&apos;un essai précédent. Suppr retire une icône de l&apos;essai en
cours. Les touches 1 à 5 placent les couleurs et 6 à 0 les formes, et
l&apos;infobulle de chaque icône donne ses touches. Entrée sur l&apos;icône
d&apos;essai des couleurs ou des formes valide l&apos;essai.</translation>
    </message>
    <message>
        <source>Stuck? Hint in the Game menu (Ctrl+H) fills the current row with the
best guess that the board allows; press Enter to enter it. A game in
which a hint was used does not enter the high scores. With Show
Possibilities checked, every answer tells how many codes are still
possible, a guess that could not have been the code is pointed out, and
each finished code compares your score with the program&apos;s. Give Up
ends the side you are on: it counts 10, as if not found in eight guesses.</source>
        <translation>Bloqué&#xa0;? Indice, dans le menu Partie (Ctrl+H), remplit la rangée en
cours avec le meilleur essai que permet le plateau&#xa0;; Entrée le valide.
Une partie où un indice a servi n&apos;entre pas dans les meilleurs scores.
Avec Afficher les possibilités coché, chaque réponse dit combien de
codes restent possibles, un essai qui ne pouvait pas être le code est
signalé et chaque code terminé compare votre score à celui du programme.
Abandonner termine le côté en cours&#xa0;: il compte 10, comme s&apos;il
n&apos;avait pas été trouvé en huit essais.</translation>
    </message>
</context>
<context>
    <name>CNewHighScoreDlg</name>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations! You have reached the coveted</source>
        <translation>Bravo&#xa0;! Vous entrez dans la liste convoitée</translation>
    </message>
    <message>
        <source>high score list. Please enter your name.</source>
        <translation>des meilleurs scores. Entrez votre nom.</translation>
    </message>
    <message>
        <source>New High Score</source>
        <translation>Nouveau meilleur score</translation>
    </message>
    <message>
        <source>A new high score in the Player 1 table: %1 points.</source>
        <translation>Un nouveau record dans le tableau du Joueur 1 : %1 points.</translation>
    </message>
    <message>
        <source>A new high score in the Player 2 table: %1 points.</source>
        <translation>Un nouveau record dans le tableau du Joueur 2 : %1 points.</translation>
    </message>
    <message>
        <source>A new high score in the Combined table: %1 points.</source>
        <translation>Un nouveau record dans le tableau Cumulé : %1 points.</translation>
    </message>
</context>
<context>
    <name>CPlayerNameDlg</name>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please enter player name.</source>
        <translation>Entrez le nom du joueur.</translation>
    </message>
    <message>
        <source>Enter New Player Name</source>
        <translation>Nouveau nom de joueur</translation>
    </message>
</context>
<context>
    <name>CStatusBarCtrl</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>CTutorialDlg</name>
    <message>
        <source>Tutorial explanation</source>
        <translation>Explication du didacticiel</translation>
    </message>
    <message>
        <source>Welcome to Quillion Tutorial. This demonstration is non-interactive. This will illustrate a sample round 2 for player 1. To end the tutorial, simply select &apos;cancel&apos; at any prompt. If one of these information boxes blocks your view of the board, use your mouse on the bar at the top of the information window to move it out of the way.</source>
        <translation>Bienvenue dans le didacticiel de Quillion. Cette démonstration n&apos;est pas interactive. Elle montre un exemple de tour 2 pour le joueur 1. Pour arrêter le didacticiel, cliquez simplement sur «&#xa0;Annuler&#xa0;» dans n&apos;importe quelle fenêtre. Si l&apos;une de ces fenêtres d&apos;information vous cache le plateau, déplacez-la avec la souris en la tirant par sa barre de titre.</translation>
    </message>
    <message>
        <source>We&apos;ll start with the color side. Dragging the icons from the bottom of the screen, we set the colors to Yellow, Purple and Red. Just a shot in the dark here.</source>
        <translation>On commence par le côté couleurs. En faisant glisser les icônes du bas de l&apos;écran, on choisit jaune, violet et rouge. Un coup au hasard, pour voir.</translation>
    </message>
    <message>
        <source>We enter a guess by selecting the color guess icon near the bottom left of the screen. One white chip indicates we only had one correct color guessed - and it&apos;s in the wrong position.</source>
        <translation>On valide l&apos;essai en cliquant sur l&apos;icône d&apos;essai des couleurs, en bas à gauche de l&apos;écran. Un seul pion blanc&#xa0;: une seule couleur juste, et elle est à la mauvaise position.</translation>
    </message>
    <message>
        <source>Now we&apos;ll move over to the shapes side. Dragging and dropping the shape icons, we set the guess to heart, octagon, diamond.</source>
        <translation>Passons maintenant au côté formes. En faisant glisser les icônes de forme, on propose cœur, octogone, carreau.</translation>
    </message>
    <message>
        <source>We use the shape guess icon near the bottom right of the screen to enter the guess. We did better this time, earning a black chip for a shape in the correct position and a white chip for another correct shape - this one in the wrong position.</source>
        <translation>On valide l&apos;essai avec l&apos;icône d&apos;essai des formes, en bas à droite de l&apos;écran. C&apos;est mieux cette fois&#xa0;: un pion noir pour une forme à la bonne position et un pion blanc pour une autre forme juste, mais à la mauvaise position.</translation>
    </message>
    <message>
        <source>We assume, at random, that the color red was correct from the first guess. But we have to move the red icon out of the third position because we earned a white chip, not a black one, from the first guess. We add the two colors not yet guessed, green and blue.</source>
        <translation>On suppose, au hasard, que le rouge était la couleur juste du premier essai. Mais il faut sortir l&apos;icône rouge de la troisième position, puisque le premier essai nous a valu un pion blanc et non un noir. On ajoute les deux couleurs pas encore essayées, vert et bleu.</translation>
    </message>
    <message>
        <source>Entering that guess doesn&apos;t get us much further. Only one black chip, showing one correct color in a correct position. So much for red. Red can&apos;t be in the hidden code. If it was, there couldn&apos;t be any green or blue, or any purple or yellow for that matter. There could only be three red icons. We know that isn&apos;t true, because then the first guess would have revealed one black chip, not one white chip.</source>
        <translation>Cet essai ne nous avance guère. Un seul pion noir&#xa0;: une couleur juste à la bonne position. Adieu le rouge. Le rouge ne peut pas être dans le code secret. Sinon, il ne pourrait y avoir ni vert ni bleu, ni d&apos;ailleurs violet ou jaune. Il n&apos;y aurait que trois icônes rouges. Or c&apos;est faux, car le premier essai aurait alors donné un pion noir, et non un pion blanc.</translation>
    </message>
    <message>
        <source>Back to the shapes side. We&apos;ll repeat the heart in the first position, guessing that it generated the black chip from the first guess. We&apos;ll move the octagon to the third position, accounting for the white chip. We&apos;ll throw a club in the middle because we haven&apos;t yet guessed clubs.</source>
        <translation>Retour au côté formes. On garde le cœur en première position, en pariant que c&apos;est lui qui a donné le pion noir du premier essai. On déplace l&apos;octogone en troisième position, à cause du pion blanc. Et on met un trèfle au milieu, puisqu&apos;on n&apos;a pas encore essayé le trèfle.</translation>
    </message>
    <message>
        <source>Amazing! That was correct. And in only two guesses. It&apos;s all who you know.</source>
        <translation>Incroyable&#xa0;! C&apos;est juste. Et en deux essais seulement. Tout est question de relations.</translation>
    </message>
    <message>
        <source>Down to business now. Let&apos;s work on the first position. We know it&apos;s not red, because we&apos;ve eliminated red from the code. We know it&apos;s not yellow, because then we&apos;d have received a black chip for the first guess. Time to reference the used combination chart in the middle of the board. We know the first position is a heart, so, since the blue heart and green heart have already been used, we eliminate blue and green. The first position must be purple!</source>
        <translation>Passons aux choses sérieuses. Occupons-nous de la première position. Ce n&apos;est pas du rouge, puisqu&apos;on l&apos;a écarté du code. Ce n&apos;est pas du jaune, sinon on aurait eu un pion noir au premier essai. Consultons le tableau des combinaisons utilisées, au milieu du plateau. La première position est un cœur&#xa0;; comme le cœur bleu et le cœur vert sont déjà sortis, on écarte le bleu et le vert. La première position est forcément violette&#xa0;!</translation>
    </message>
    <message>
        <source>Now, we must account for the black chip from the second guess. We know it&apos;s either green in the middle or blue in the third position. Referencing the used combination chart, we can eliminate blue, because the blue octagon has been used. Green must be in the middle.</source>
        <translation>Il faut maintenant expliquer le pion noir du deuxième essai. C&apos;est soit le vert au milieu, soit le bleu en troisième position. Le tableau des combinaisons utilisées permet d&apos;écarter le bleu, car l&apos;octogone bleu est déjà sorti. Le vert est donc au milieu.</translation>
    </message>
    <message>
        <source>We&apos;ve accounted for the white chip from the first guess and the black chip from the second guess. We&apos;ve also tried all five colors. So we know that the third position must be either a second purple or a second green icon. Anything else would have generated more chips in earlier guesses. Since we have no way to determine which is correct, we throw another green in there.</source>
        <translation>On a expliqué le pion blanc du premier essai et le pion noir du deuxième. On a aussi essayé les cinq couleurs. La troisième position est donc soit une deuxième icône violette, soit une deuxième icône verte. Toute autre couleur aurait donné plus de pions aux essais précédents. Comme on ne peut pas savoir laquelle est juste, on y remet un vert.</translation>
    </message>
    <message>
        <source>Well, our assumptions were right. Two black chips for the purple and the green icons. But it must have been purple in the third spot, not green. Can&apos;t always make perfect guesses, even when you know most of the hidden code.</source>
        <translation>Eh bien, nos suppositions étaient justes. Deux pions noirs pour les icônes violette et verte. Mais c&apos;est donc le violet qui était en troisième position, pas le vert. On ne tombe pas toujours juste, même quand on connaît presque tout le code secret.</translation>
    </message>
    <message>
        <source>We did it! Purple was in the third position. We earned a score of 6 for that round - pretty good for this early in the game. It gets easier when more combinations are taken. You would now hit the &apos;next player&apos; button to reset the board for the next player&apos;s turn.</source>
        <translation>On a réussi&#xa0;! Le violet était bien en troisième position. On marque 6 points pour ce tour&#xa0;: pas mal pour un début de partie. Cela devient plus facile quand davantage de combinaisons sont prises. Il faudrait maintenant cliquer sur le bouton «&#xa0;Joueur suivant&#xa0;» pour préparer le plateau pour le tour du joueur suivant.</translation>
    </message>
    <message>
        <source>Hit &apos;OK&apos; to end the tutorial. You&apos;re ready for the game!</source>
        <translation>Cliquez sur «&#xa0;OK&#xa0;» pour terminer le didacticiel. Vous voilà prêt à jouer&#xa0;!</translation>
    </message>
    <message>
        <source>Quillion Tutorial in Progress. Select &apos;Cancel&apos; from any prompt to exit.</source>
        <translation>Didacticiel de Quillion en cours. Cliquez sur «&#xa0;Annuler&#xa0;» dans n&apos;importe quelle fenêtre pour le quitter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Didacticiel</translation>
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
        <translation>Ve</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark on every blue tile, slot and chart cell.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The mark on every yellow tile, slot and chart cell.</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The mark on every purple tile, slot and chart cell.</extracomment>
        <translation>Vi</translation>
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
        <translation>Utilisation : quillion [options]
Un jeu de plateau pour deux joueurs : percez le code secret.

Options :
  -h, --help     Affiche cette aide et quitte.
  -v, --version  Affiche la version du programme et quitte.

Scores et noms sont gardés dans $XDG_DATA_HOME/quillion/registry.sqlite3
(~/.local/share/quillion/ si XDG_DATA_HOME n&apos;est pas défini).
</translation>
    </message>
    <message>
        <source>Try &apos;quillion --help&apos;.</source>
        <translation>Essayez « quillion --help ».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session.</source>
        <translation>aucun affichage trouvé (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez le jeu depuis une session de bureau.</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; cannot be opened; start it from a desktop session.</source>
        <translation>l&apos;affichage « %1 » ne peut pas être ouvert ; lancez le jeu depuis une session de bureau.</translation>
    </message>
    <message>
        <source>the window system could not be started: %1</source>
        <translation>le système de fenêtres n&apos;a pas pu démarrer : %1</translation>
    </message>
</context>
<context>
    <name>Emblem</name>
    <message>
        <source>emblem</source>
        <translation>emblème</translation>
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
        <translation>vide</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>pas encore évalué</translation>
    </message>
    <message>
        <source>black chip</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>white chip</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>no chip</source>
        <translation>aucun pion</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>octagon</source>
        <translation>octogone</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>red octagon</source>
        <translation>octogone rouge</translation>
    </message>
    <message>
        <source>green octagon</source>
        <translation>octogone vert</translation>
    </message>
    <message>
        <source>blue octagon</source>
        <translation>octogone bleu</translation>
    </message>
    <message>
        <source>yellow octagon</source>
        <translation>octogone jaune</translation>
    </message>
    <message>
        <source>purple octagon</source>
        <translation>octogone violet</translation>
    </message>
    <message>
        <source>red heart</source>
        <translation>cœur rouge</translation>
    </message>
    <message>
        <source>green heart</source>
        <translation>cœur vert</translation>
    </message>
    <message>
        <source>blue heart</source>
        <translation>cœur bleu</translation>
    </message>
    <message>
        <source>yellow heart</source>
        <translation>cœur jaune</translation>
    </message>
    <message>
        <source>purple heart</source>
        <translation>cœur violet</translation>
    </message>
    <message>
        <source>red club</source>
        <translation>trèfle rouge</translation>
    </message>
    <message>
        <source>green club</source>
        <translation>trèfle vert</translation>
    </message>
    <message>
        <source>blue club</source>
        <translation>trèfle bleu</translation>
    </message>
    <message>
        <source>yellow club</source>
        <translation>trèfle jaune</translation>
    </message>
    <message>
        <source>purple club</source>
        <translation>trèfle violet</translation>
    </message>
    <message>
        <source>red spade</source>
        <translation>pique rouge</translation>
    </message>
    <message>
        <source>green spade</source>
        <translation>pique vert</translation>
    </message>
    <message>
        <source>blue spade</source>
        <translation>pique bleu</translation>
    </message>
    <message>
        <source>yellow spade</source>
        <translation>pique jaune</translation>
    </message>
    <message>
        <source>purple spade</source>
        <translation>pique violet</translation>
    </message>
    <message>
        <source>red diamond</source>
        <translation>carreau rouge</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>carreau vert</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>carreau bleu</translation>
    </message>
    <message>
        <source>yellow diamond</source>
        <translation>carreau jaune</translation>
    </message>
    <message>
        <source>purple diamond</source>
        <translation>carreau violet</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>current turn</source>
        <translation>tour en cours</translation>
    </message>
    <message>
        <source>drop here</source>
        <translation>déposer ici</translation>
    </message>
    <message>
        <source>emblem</source>
        <translation>emblème</translation>
    </message>
    <message>
        <source>used</source>
        <translation>déjà sortie</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>Y</source>
        <extracomment>The key that puts yellow into the colour row.</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The key that puts purple into the colour row.</extracomment>
        <translation>I</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Cumulé</translation>
    </message>
    <message>
        <source>A name is kept in %1 bytes: a letter of most alphabets takes one or two, a Chinese, Japanese or Korean character three. A character that would not fit is refused.</source>
        <translation>Un nom est conservé sur %1 octets : une lettre de la plupart des alphabets en prend un ou deux, un caractère chinois, japonais ou coréen trois. Un caractère qui ne tiendrait pas est refusé.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>The scores of this game could not be saved</source>
        <translation>Les scores de cette partie n&apos;ont pas pu être enregistrés</translation>
    </message>
    <message>
        <source>The new player name could not be saved</source>
        <translation>Le nouveau nom du joueur n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The player names could not be read</source>
        <translation>Les noms des joueurs n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>The high scores could not be read</source>
        <translation>Les meilleurs scores n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>the records file is in use by another program</source>
        <translation>le fichier de sauvegarde est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>the records file or its disk is read-only</source>
        <translation>le fichier de sauvegarde ou son disque est en lecture seule</translation>
    </message>
    <message>
        <source>Quillion is not allowed to read or change the records file or its folder</source>
        <translation>Quillion n&apos;a pas le droit de lire ou de modifier le fichier de sauvegarde ou son dossier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the records belong to a newer version of Quillion, and this version does not change them</source>
        <translation>les données viennent d&apos;une version plus récente de Quillion, et cette version ne les modifie pas</translation>
    </message>
    <message>
        <source>a file that is not Quillion&apos;s records file is in its place and cannot be moved aside</source>
        <translation>un fichier qui n&apos;est pas le fichier de sauvegarde de Quillion occupe sa place et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>the records file cannot be made there (a file is in the way, the path is too long or there is no home folder)</source>
        <translation>le fichier de sauvegarde ne peut pas être créé à cet endroit (un fichier gêne, le chemin est trop long ou il n&apos;y a pas de dossier personnel)</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>the records file could not be used</source>
        <translation>le fichier de sauvegarde n&apos;a pas pu être utilisé</translation>
    </message>
    <message>
        <source>The board shows the default names.</source>
        <translation>Le plateau affiche les noms par défaut.</translation>
    </message>
    <message>
        <source>Records file: %1</source>
        <translation>Fichier de sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no place for a records file: neither HOME nor XDG_DATA_HOME is set.</source>
        <translation>Il n&apos;y a pas de place pour un fichier de sauvegarde&#xa0;: ni HOME ni XDG_DATA_HOME n&apos;est défini.</translation>
    </message>
    <message>
        <source>The scores and names that could not be saved before are now saved.</source>
        <translation>Les scores et les noms qui n&apos;avaient pas pu être enregistrés le sont maintenant.</translation>
    </message>
    <message>
        <source>The records file could not be used, so it was moved aside and kept as %1. A new records file was begun.</source>
        <translation>Le fichier de sauvegarde était inutilisable&#xa0;: il a été mis de côté et conservé sous le nom %1. Un nouveau fichier de sauvegarde a été créé.</translation>
    </message>
    <message>
        <source>None of its records could be read.</source>
        <translation>Aucune de ses données n&apos;a pu être lue.</translation>
    </message>
    <message>
        <source>The records file was written by a newer version of Quillion. This version shows the records but does not change them, so new scores and names are not saved.</source>
        <translation>Le fichier de sauvegarde a été écrit par une version plus récente de Quillion. Cette version affiche les scores et les noms mais ne les modifie pas&#xa0;: les nouveaux scores et noms ne sont donc pas enregistrés.</translation>
    </message>
    <message>
        <source>Quillion</source>
        <translation>Quillion</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed are now saved.</source>
        <translation>Les scores et les noms que Quillion avait gardés à sa dernière fermeture sont maintenant enregistrés.</translation>
    </message>
    <message>
        <source>HOME is set to a relative path, which names no place for the records file</source>
        <translation>HOME désigne un chemin relatif, qui n&apos;indique aucun emplacement pour le fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Quillion keeps them, and tries again with the next save and when it closes.</source>
        <translation>Quillion les garde, et réessaie au prochain enregistrement et à sa fermeture.</translation>
    </message>
    <message>
        <source>Quillion keeps it, and tries again with the next save and when it closes.</source>
        <translation>Quillion le garde, et réessaie au prochain enregistrement et à sa fermeture.</translation>
    </message>
    <message>
        <source>High Scores shows them for this run only.</source>
        <translation>Les meilleurs scores les montrent pour cette session seulement.</translation>
    </message>
    <message>
        <source>The name is shown for this run only.</source>
        <translation>Le nom est affiché pour cette session seulement.</translation>
    </message>
    <message>
        <source>All its records were carried over (%1).</source>
        <translation>Toutes ses données ont été reprises (%1).</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of %2); the others could not be read and are missing.</source>
        <translation>Une partie de ses données a été reprise (%1 sur %2) ; les autres n&apos;ont pas pu être lues et manquent.</translation>
    </message>
    <message>
        <source>None of its records could be carried over (0 of the %1 found).</source>
        <translation>Aucune de ses données n&apos;a pu être reprise (0 sur les %1 trouvées).</translation>
    </message>
    <message>
        <source>It held no records of Quillion.</source>
        <translation>Il ne contenait aucune donnée de Quillion.</translation>
    </message>
    <message>
        <source>XDG_DATA_HOME is set to the relative path &quot;%1&quot;, which is ignored, as the desktop&apos;s rules ask.</source>
        <translation>XDG_DATA_HOME désigne le chemin relatif « %1 », qui est ignoré, comme le demandent les règles du bureau.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values could not be read (of another kind, or too long). They are not shown, and Quillion leaves them as they are in the records file.</source>
        <translation>Dans le tableau %1, %2 valeurs enregistrées n&apos;ont pas pu être lues (d&apos;un autre type, ou trop longues). Elles ne sont pas affichées, et Quillion les laisse telles quelles dans le fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>The scores and names that Quillion kept when it was last closed could not be saved yet: %1. They stay in %2, and Quillion tries again at its next start.</source>
        <translation>Les scores et les noms que Quillion avait gardés à sa dernière fermeture n&apos;ont pas encore pu être enregistrés : %1. Ils restent dans %2, et Quillion réessaiera à son prochain démarrage.</translation>
    </message>
    <message>
        <source>the scores of the game that ended %1</source>
        <translation>les scores de la partie terminée le %1</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; of player %2</source>
        <translation>le nom « %1 » du joueur %2</translation>
    </message>
    <message>
        <source>Quillion could not save what it kept (%1): %2.
%3

Try to save them again, or quit and lose them?</source>
        <translation>Quillion n&apos;a pas pu enregistrer ce qu&apos;il avait gardé (%1) : %2.
%3

Réessayer de les enregistrer, ou quitter et les perdre ?</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Some of its records were carried over (%1 of the %2 found); the file was damaged, so others may be missing too.</source>
        <translation>Une partie de ses données a été reprise (%1 sur les %2 trouvées) ; le fichier était endommagé, d&apos;autres peuvent donc manquer aussi.</translation>
    </message>
    <message>
        <source>In the %1 table, %2 stored values are missing: the records file was damaged. The entries they belonged to are empty from now on.</source>
        <translation>Dans le tableau %1, %2 valeurs enregistrées manquent : le fichier de sauvegarde était endommagé. Les entrées auxquelles elles appartenaient sont désormais vides.</translation>
    </message>
</context>
</TS>
