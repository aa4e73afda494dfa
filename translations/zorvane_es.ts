<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>Tu jugada</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Jugada del ordenador</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Línea ganadora</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Mejor récord</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N empieza una partida nueva. En el tablero, las flechas mueven el cursor, Espacio coloca tu ficha y las teclas del 1 al 9 la colocan en la casilla de ese número.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Aún no hay récord</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Diagonal desde arriba a la derecha</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, tu línea</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, la línea del ordenador</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Campeón: %1. Duración: %2 segundo. Fecha: %3.</numerusform>
            <numerusform>Campeón: %1. Duración: %2 segundos. Fecha: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, la línea del Aro</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, la línea de la Bola</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>ocupada por la Bola</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>ocupada por el Aro</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Aro en %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Bola en %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Campeón: %1. Duración: %2 segundos. Fecha: %3.</numerusform>
            <numerusform>Campeón: %1. Duración: %2 segundos. Fecha: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Nuevo récord establecido</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Guau, has pulverizado el récord mundial</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>¿Me das tu autógrafo?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Plusmarquista mundial</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Otra partida acaba de establecer un récord de %1 segundo, que esta victoria no supera.</numerusform>
            <numerusform>Otra partida acaba de establecer un récord de %1 segundos, que esta victoria no supera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>Archivo del récord</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo del récord «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo del récord «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo del récord «%1»: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anónimo</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Otra partida acaba de establecer un récord de %1 segundos, que esta victoria no supera.</numerusform>
            <numerusform>Otra partida acaba de establecer un récord de %1 segundos, que esta victoria no supera.</numerusform>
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
        <translation>Zorvane &apos;97: tres en raya, Bola contra Aro, contra el ordenador.
El récord se guarda en record.dat, en la carpeta desde la que se inicia el juego.
También se aceptan las opciones propias de Qt, como -platform NOMBRE y -display NOMBRE.
Las teclas, el fichero del récord y el entorno se describen en la página de manual zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor tras «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: no se puede abrir una ventana con la plataforma «%2»</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: no hay ninguna pantalla en la que abrir la ventana (no está definida DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: no se puede abrir una ventana en la pantalla «%2»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>Mis fichas</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Aro</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Las flechas recorren las casillas, Espacio o Intro coloca tu ficha, las teclas del 1 al 9 la colocan en la casilla de ese número, B o A elige la Bola o el Aro</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logo de Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Tus victorias</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Victorias del ordenador</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Rival</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>Des&amp;hacer jugada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Bola quitada: %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Aro quitado: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Mejor récord</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>CAMPEÓN:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;3&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>
            <numerusform>%1 segundo </numerusform>
            <numerusform>%1 segundos </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 segundos </numerusform>
            <numerusform>%1 segundos </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::Forms</name>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a screen reader speaks the record&apos;s date, in the letters of Qt&apos;s date formats: d the day, MMMM the month&apos;s name, yyyy the year; text in single quotes is kept as it is (such as &quot;d &apos;de&apos; MMMM &apos;de&apos; yyyy&quot;).</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>zv::Game</name>
    <message>
        <source>Designed and written by the Zorvane team.</source>
        <translation>Diseñado y escrito por el equipo de Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>¿Quieres salir?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Rendirse</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Elige la FICHA que quieres usar en esta partida</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Has ganado a cara o cruz. Vale, empieza tú. Haz clic donde quieras.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>La CPU ha ganado a cara o cruz. Esta vez empiezo yo.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Jugada deshecha. Tu turno.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Jugada deshecha. Esta partida ya no puede fijar el mejor récord.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Pista dada. Esta partida ya no puede fijar el mejor récord.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Jugada deshecha. Mueve la Bola.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Jugada deshecha. Mueve el Aro.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>hacer clic en la Bola o el Aro para elegir tu ficha y luego en una casilla para colocarla</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>recorrer las casillas</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espacio o Intro</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>colocar tu ficha en la casilla en la que estás</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>Del 1 al 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>colocarla en la casilla de ese número, contando desde arriba a la izquierda, fila por fila</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B o A</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>elegir la Bola o el Aro</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>el mejor récord</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>quién ha hecho el juego</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X o Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+R, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>abrir los menús Opciones, Rival y Ayuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>esta ventana</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Elige la Bola o el Aro; después, por turnos, se colocan fichas en las nueve casillas. Tres en una fila, una columna o una diagonal ganan; un tablero lleno sin línea es empate. Una moneda a cara o cruz decide quién empieza.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Quién juega</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>En el menú Rival eliges el ordenador, un ordenador fácil, un ordenador imbatible o dos jugadores en un mismo teclado. La elección vale a partir de la próxima Nueva partida.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>El récord</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Gana al ordenador más rápido que el mejor tiempo y tu nombre quedará como récord. Solo cuentan las partidas contra el ordenador.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>deshacer jugada, pista, estadísticas (menú Jugar)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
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
        <translation>límite de ficheros abiertos a la vez: %1, el juego necesita %2 (véase ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>límite de memoria: %1 MiB, el juego necesita %2 MiB (véase ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>límite de procesos e hilos a la vez para este usuario: %1, el juego necesita %2 (véase ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>límite de pila: %1 KiB, el juego necesita %2 KiB (véase ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>no se puede iniciar ningún hilo para el juego, porque este usuario ejecuta demasiados procesos e hilos (véase ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Aro</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Contra un ordenador &amp;fácil</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Contra un ordenador &amp;imbatible</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Dos jugadores</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Contra el &amp;ordenador</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Un ordenador fácil juega desde la próxima Nueva partida</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Un ordenador imbatible juega desde la próxima Nueva partida</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Dos jugadores desde la próxima Nueva partida: la Bola y el Aro se turnan</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>El ordenador juega desde la próxima Nueva partida</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Tenemos un ganador</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>El Aro ha ganado a cara o cruz. Turno del Aro.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>La Bola ha ganado a cara o cruz. Turno de la Bola.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>Turno del Aro</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>Turno de la Bola</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>El Aro ha ganado en%1 segundos</numerusform>
            <numerusform>El Aro ha ganado en%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>El Aro ha ganado en%1 segundo</numerusform>
            <numerusform>El Aro ha ganado en%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>La Bola ha ganado en%1 segundos</numerusform>
            <numerusform>La Bola ha ganado en%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>La Bola ha ganado en%1 segundo</numerusform>
            <numerusform>La Bola ha ganado en%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Jugada del Aro</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Jugada de la Bola</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Victorias del Aro</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Victorias de la Bola</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>Es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>Es un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>Es un enlace a un archivo que no guarda ningún récord</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>Es un enlace creado por otro usuario</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>Es un enlace a un archivo que guarda más que un récord</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>Se ha eliminado su carpeta</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Otra copia del juego lleva demasiado tiempo con su bloqueo</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Nadie ha ganado esta partida, estás jugando bien</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Has ganado en %1 segundo </numerusform>
            <numerusform>Has ganado en %1 segundos </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Tenemos un ganador</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Has perdido</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Has ganado en %1 segundos </numerusform>
            <numerusform>Has ganado en %1 segundos </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el fichero o el directorio</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Llamada al sistema interrumpida</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No existe el dispositivo o la dirección</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descriptor de fichero incorrecto</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>No se puede asignar memoria</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El fichero ya existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Enlace entre dispositivos no válido</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe tal dispositivo</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Demasiados ficheros abiertos en el sistema</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheros abiertos</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichero de texto ocupado</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichero demasiado grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheros de solo lectura</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Demasiados enlaces</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>No hay bloqueos disponibles</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valor demasiado grande para el tipo de datos definido</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operación no admitida</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Descriptor de fichero obsoleto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>El ordenador fácil</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>El ordenador imbatible</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>El ordenador</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n partida jugada desde el inicio.</numerusform>
            <numerusform>%n partidas jugadas desde el inicio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Partidas desde el inicio</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empatadas</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Racha más larga de victorias</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Victoria más rápida (segundos)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>aún sin victorias</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>Con dos jugadores, ganadas y perdidas cuentan para la Bola.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Mensaje de estado</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>La Bola y el Aro</translation>
    </message>
</context>
</TS>
