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
        <translation>Ctrl+N empieza una partida nueva. En el tablero las flechas se mueven, Espacio coloca tu pieza, del 1 al 9 la colocan en esa casilla.</translation>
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
        <source>%1, %2&apos;s line</source>
        <translation>%1, la línea de %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>ocupada por %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Campeón: %1. Duración: %2 segundos. Fecha: %3.</translation>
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
        <translation>Guau has pulverizado el récord mundial</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>¿Me das tu autógrafo?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Plusmarquista mundial</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Otra partida acaba de establecer un récord de %1 segundos, que esta victoria no supera.</translation>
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
        <translation>Mensajes de estado:</translation>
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
        <translation>Mis piezas</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Las flechas recorren las casillas, Espacio o Intro coloca tu pieza, del 1 al 9 la colocan en esa casilla, B o T elige la Bola o el Tubo</translation>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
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
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 segundos </translation>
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
        <translation>Elige la PIEZA que quieres usar en esta partida</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Ganaste a cara o cruz. Ok empieza la partida. Haz clic donde quieras.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>La CPU ganó a cara o cruz. Esta vez empiezo yo.</translation>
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
        <translation>haz clic en la Bola o el Tubo para elegir tu pieza y luego en una casilla para colocarla</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>recorren las casillas</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espacio o Intro</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>coloca tu pieza en la casilla donde estás</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>Del 1 al 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>la colocan en esa casilla, contando desde arriba a la izquierda, fila por fila</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B o T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>elige la Bola o el Tubo</translation>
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
        <translation>quién hizo el juego</translation>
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
        <translation>F10, Alt+O, Alt+J, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>abren los menús Opciones, Jugar y Ayuda</translation>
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
        <translation>Elige la Bola o el Tubo y luego colocad piezas por turnos en las nueve casillas. Tres en una fila, una columna o una diagonal ganan; un tablero lleno sin línea es empate. Una moneda a cara o cruz decide quién empieza.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Quién juega</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>El menú Jugar elige el ordenador, un ordenador fácil, un ordenador imbatible o dos jugadores en un mismo teclado. La elección vale desde la próxima Nueva partida.</translation>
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
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 ganó a cara o cruz. Mueve %1.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Mueve %1</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 ganó en%2 segundos</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Jugada de %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Victorias de %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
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
        <translation>Dos jugadores desde la próxima Nueva partida: Bola y Tubo se turnan</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>El ordenador juega desde la próxima Nueva partida</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Tenemos un ganador</translation>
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
        <translation>Su carpeta ha sido eliminada</translation>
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
        <translation>Nadie ganó esta partida, estás jugando bien</translation>
    </message>
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Ganaste en %1 segundos </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Tenemos un ganador</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Perdiste</translation>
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
        <translation>La Bola y el Tubo</translation>
    </message>
</context>
</TS>
