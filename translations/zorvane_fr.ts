<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Ton coup</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Coup de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Alignement gagnant</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Meilleur record</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N lance une nouvelle partie. Sur le plateau, les flèches se déplacent, Espace pose ta pièce, 1 à 9 la posent dans cette case.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À toi de jouer</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Pas encore de record</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Diagonale depuis le coin en haut à gauche</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Diagonale depuis le coin en haut à droite</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, ton alignement</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, l&apos;alignement de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1, %2&apos;s line</source>
        <translation>%1, l&apos;alignement de %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>prise par %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Champion : %1. Temps écoulé : %2 secondes. Date : %3.</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
</context>
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Nouveau record établi</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Waouh tu as pulvérisé le record du monde</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Puis-je avoir ton autographe ?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Détenteur du record du monde</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Une autre partie vient d&apos;établir un record de %1 secondes, que cette victoire ne bat pas.</translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Fichier du record</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier du record « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier du record « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier du record « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Messages d&apos;état :</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Mes pièces</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Les flèches parcourent les cases, Espace ou Entrée pose ta pièce, 1 à 9 la pose dans cette case, B ou T choisit la Boule ou le Tube</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logo de Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Toi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Tes victoires</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Victoires de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Meilleur record</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>CHAMPION :</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 secondes </translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <source>Designed and written by the Zorvane team.</source>
        <translation>Conçu et écrit par l&apos;équipe Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Tu veux quitter ?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Choisis la PIÈCE que tu veux utiliser dans cette partie</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Tu as gagné à pile ou face. Ok commence la partie. Clique où tu veux.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>Le CPU a gagné à pile ou face. Cette fois c&apos;est moi qui commence.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>clique sur la Boule ou le Tube pour choisir ta pièce, puis sur une case pour la poser</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>parcourent les cases</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espace ou Entrée</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>pose ta pièce sur la case où tu es</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 à 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>la posent dans cette case, comptée depuis le coin en haut à gauche, ligne par ligne</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B ou T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>choisit la Boule ou le Tube</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>le meilleur record</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>qui a fait le jeu</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X ou Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+J, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>ouvrent les menus Options, Jouer et Aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>cette fenêtre</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Choisis la Boule ou le Tube, puis posez chacun votre tour vos pièces sur les neuf cases. Trois sur une ligne, une colonne ou une diagonale gagnent ; un plateau plein sans alignement fait match nul. Un pile ou face décide qui commence.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Qui joue</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Le menu Jouer choisit l&apos;ordinateur, un ordinateur facile, un ordinateur imbattable ou deux joueurs sur un même clavier. Le choix vaut à partir de la prochaine Nouvelle partie.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Le record</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Bats l&apos;ordinateur plus vite que le meilleur temps et ton nom entre dans l&apos;histoire comme record. Seules les parties contre l&apos;ordinateur comptent.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 a gagné à pile ou face. À %1 de jouer.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 a gagné en%2 secondes</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Coup de %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Victoires de %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Contre un ordinateur &amp;facile</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Contre un ordinateur &amp;imbattable</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Contre l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Un ordinateur facile joue dès la prochaine Nouvelle partie</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Un ordinateur imbattable joue dès la prochaine Nouvelle partie</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>À deux dès la prochaine Nouvelle partie : Boule et Tube à tour de rôle</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>L&apos;ordinateur joue dès la prochaine Nouvelle partie</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Nous avons un gagnant</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>C&apos;est un lien vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>C&apos;est un lien vers autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>C&apos;est un lien vers un fichier qui ne contient aucun record</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>C&apos;est un lien créé par un autre utilisateur</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>C&apos;est un lien vers un fichier qui contient plus qu&apos;un record</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Son dossier a été supprimé</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Une autre copie du jeu garde son verrou depuis trop longtemps</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Personne n&apos;a gagné cette partie, tu joues bien</translation>
    </message>
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Tu as gagné en %1 secondes </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Nous avons un gagnant</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Tu as perdu</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Quitter la partie</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Message d&apos;état</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>La Boule et le Tube</translation>
    </message>
</context>
</TS>
