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
        <translation>Ctrl+N lance une nouvelle partie. Sur le plateau, les flèches déplacent le curseur, Espace pose ta pièce, les touches 1 à 9 la posent dans la case de ce numéro.</translation>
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
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Champion&#xa0;: %1. Temps écoulé&#xa0;: %2 seconde. Date&#xa0;: %3.</numerusform>
            <numerusform>Champion&#xa0;: %1. Temps écoulé&#xa0;: %2 secondes. Date&#xa0;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, l&apos;alignement de l&apos;Anneau</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, l&apos;alignement de la Boule</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>occupée par la Boule</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>occupée par l&apos;Anneau</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Anneau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Boule&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Champion&#xa0;: %1. Temps écoulé&#xa0;: %2 seconde. Date&#xa0;: %3.</numerusform>
            <numerusform>Champion&#xa0;: %1. Temps écoulé&#xa0;: %2 secondes. Date&#xa0;: %3.</numerusform>
        </translation>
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
        <translation>Waouh, tu as pulvérisé le record du monde</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Puis-je avoir ton autographe&#xa0;?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Détenteur du record du monde</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Une autre partie vient d&apos;établir un record de %1 seconde, que cette victoire ne bat pas.</numerusform>
            <numerusform>Une autre partie vient d&apos;établir un record de %1 secondes, que cette victoire ne bat pas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Fichier du record</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier du record «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier du record «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier du record «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anonyme</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Une autre partie vient d&apos;établir un record de %1 seconde, que cette victoire ne bat pas.</numerusform>
            <numerusform>Une autre partie vient d&apos;établir un record de %1 secondes, que cette victoire ne bat pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::CommandLine</name>
    <message>
        <source>Zorvane &apos;97: tic-tac-toe, Ball against Tube, against the computer.
The best record is kept in record.dat in the folder the game is started from.
Qt&apos;s own options, such as -platform NAME and -display NAME, are accepted too.
The keys, the record file and the environment are described in the manual page zorvane(6): man zorvane</source>
        <translation>Zorvane &apos;97 : morpion, Boule contre Anneau, contre l’ordinateur.
Le record est gardé dans record.dat, dans le dossier d’où le jeu est lancé.
Les options propres à Qt, comme -platform NOM et -display NOM, sont acceptées aussi.
Les touches, le fichier du record et l’environnement sont décrits dans la page de manuel zorvane(6) : man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1 : impossible d’ouvrir une fenêtre avec la plateforme « %2 »</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1 : aucun affichage où ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1 : impossible d’ouvrir une fenêtre sur l’affichage « %2 »</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu « %1 ».</translation>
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
        <translation>Messages d&apos;état&#xa0;:</translation>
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
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Les flèches parcourent les cases, Espace ou Entrée pose ta pièce, les touches 1 à 9 la posent dans la case de ce numéro, B ou A choisit la Boule ou l&apos;Anneau</translation>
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
        <source>&amp;Play</source>
        <translation>Ad&amp;versaire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>I&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Boule retirée : %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Anneau retiré : %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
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
        <translation>CHAMPION&#xa0;:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Temps écoulé&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;3&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>
            <numerusform>%1 seconde </numerusform>
            <numerusform>%1 secondes </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 seconde </numerusform>
            <numerusform>%1 secondes </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::Forms</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a screen reader speaks the record&apos;s date, in the letters of Qt&apos;s date formats: d the day, MMMM the month&apos;s name, yyyy the year; text in single quotes is kept as it is (such as &quot;d &apos;de&apos; MMMM &apos;de&apos; yyyy&quot;).</extracomment>
        <translation>d MMMM yyyy</translation>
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
        <translation>Tu veux quitter&#xa0;?</translation>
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
        <translation>Tu as gagné à pile ou face. OK, commence la partie. Clique où tu veux.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>Le CPU a gagné à pile ou face. Cette fois c&apos;est moi qui commence.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Coup annulé. À toi de jouer.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Coup annulé. Cette partie ne peut plus établir de record.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Indice donné. Cette partie ne peut plus établir de record.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Coup annulé. À la Boule de jouer.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Coup annulé. À l&apos;Anneau de jouer.</translation>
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
        <translation>cliquer sur la Boule ou l&apos;Anneau pour choisir ta pièce, puis sur une case pour la poser</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>déplacer le curseur sur les cases</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espace ou Entrée</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>poser ta pièce sur la case où se trouve le curseur</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 à 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>la poser dans la case de ce numéro, comptée depuis le coin en haut à gauche, ligne par ligne</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B ou A</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>choisir la Boule ou l&apos;Anneau</translation>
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
        <translation>F10, Alt+O, Alt+V, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>ouvrir les menus Options, Adversaire et Aide</translation>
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
        <translation>Choisis la Boule ou l&apos;Anneau, puis chacun pose à son tour une pièce sur l&apos;une des neuf cases. Trois sur une ligne, une colonne ou une diagonale gagnent&#xa0;; un plateau plein sans alignement fait match nul. Un pile ou face décide qui commence.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Qui joue</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Dans le menu Adversaire, tu choisis l&apos;ordinateur, un ordinateur facile, un ordinateur imbattable ou deux joueurs sur un même clavier. Le choix vaut à partir de la prochaine Nouvelle partie.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Le record</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Bats l&apos;ordinateur plus vite que le record actuel et ton nom est gardé comme nouveau record. Seules les parties contre l&apos;ordinateur comptent.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>annuler le coup, indice, statistiques (menu Jouer)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the key that picks the Ball</comment>
        <extracomment>The key that picks a piece: the first letter of the piece&apos;s name, one letter, which must differ from the other piece&apos;s key.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>T</source>
        <comment>the key that picks the Tube</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>zv::Limits</name>
    <message>
        <source>only %1 files may be open at once, and the game needs %2 (see ulimit -n)</source>
        <translation>limite de fichiers ouverts à la fois : %1, le jeu en demande %2 (voir ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>limite de mémoire : %1 Mio, le jeu en demande %2 Mio (voir ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>limite de processus et de fils d’exécution simultanés pour cet utilisateur : %1, le jeu en demande %2 (voir ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>limite de pile : %1 Kio, le jeu en demande %2 Kio (voir ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>aucun fil d’exécution ne peut être lancé pour le jeu, car cet utilisateur exécute trop de processus et de fils (voir ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Anneau</translation>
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
        <translation>À deux dès la prochaine partie&#xa0;: la Boule et l&apos;Anneau à tour de rôle</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>L&apos;ordinateur joue dès la prochaine Nouvelle partie</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Nous avons un gagnant</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>L&apos;Anneau a gagné à pile ou face. À l&apos;Anneau de jouer.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>La Boule a gagné à pile ou face. À la Boule de jouer.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>À l&apos;Anneau de jouer</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>À la Boule de jouer</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>L&apos;Anneau a gagné en%1 seconde</numerusform>
            <numerusform>L&apos;Anneau a gagné en%1 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>L&apos;Anneau a gagné en%1 seconde</numerusform>
            <numerusform>L&apos;Anneau a gagné en%1 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>La Boule a gagné en%1 seconde</numerusform>
            <numerusform>La Boule a gagné en%1 secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>La Boule a gagné en%1 seconde</numerusform>
            <numerusform>La Boule a gagné en%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Coup de l&apos;Anneau</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Coup de la Boule</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Victoires de l&apos;Anneau</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Victoires de la Boule</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>c&apos;est un lien vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>c&apos;est un lien vers autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>c&apos;est un lien vers un fichier qui ne contient aucun record</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>c&apos;est un lien créé par un autre utilisateur</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>c&apos;est un lien vers un fichier qui contient plus qu&apos;un record</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>son dossier a été supprimé</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>une autre copie du jeu garde son verrou depuis trop longtemps</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Personne n&apos;a gagné cette partie, tu joues bien</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Tu as gagné en %1 seconde </numerusform>
            <numerusform>Tu as gagné en %1 secondes </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Nous avons un gagnant</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Tu as perdu</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Tu as gagné en %1 seconde </numerusform>
            <numerusform>Tu as gagné en %1 secondes </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Appel système interrompu</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ou adresse de ce type</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Mauvais descripteur de fichier</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ressource temporairement non disponible</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d&apos;allouer de la mémoire</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Lien entre périphériques invalide</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Aucun périphérique de ce type</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier texte occupé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop gros</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Trop de liens</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Aucun verrou disponible</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valeur trop grande pour le type de données défini</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Opération non prise en charge</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descripteur de fichier obsolète</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>L&apos;ordinateur facile</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>L&apos;ordinateur imbattable</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n partie jouée depuis le début.</numerusform>
            <numerusform>%n parties jouées depuis le début.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Parties depuis le début</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Plus longue série de victoires</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Victoire la plus rapide (secondes)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>pas encore de victoire</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>À deux joueurs, gagnées et perdues comptent pour la Boule.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>La Boule et l&apos;Anneau</translation>
    </message>
</context>
</TS>
