<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Reader</name>
    <message>
        <source>Your move</source>
        <translation>La tua mossa</translation>
    </message>
    <message>
        <source>Computer&apos;s move</source>
        <translation>Mossa del computer</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Linea vincente</translation>
    </message>
    <message>
        <source>Best Record</source>
        <translation>Miglior record</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. On the board the arrow keys move, Space places your piece, 1 to 9 place it in that cell.</source>
        <translation>Ctrl+N inizia una nuova partita. Sulla griglia le frecce spostano il cursore, Spazio mette il tuo pezzo, i tasti da 1 a 9 lo mettono nella casella con quel numero.</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <source>No best record yet</source>
        <translation>Ancora nessun record</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Diagonal from top left</source>
        <translation>Diagonale dall&apos;alto a sinistra</translation>
    </message>
    <message>
        <source>Diagonal from top right</source>
        <translation>Diagonale dall&apos;alto a destra</translation>
    </message>
    <message>
        <source>%1, your line</source>
        <translation>%1, la tua linea</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s line</source>
        <translation>%1, la linea del computer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <extracomment>%2 is the time, a whole number of seconds such as &quot;3&quot;.</extracomment>
        <translation>
            <numerusform>Campione: %1. Durata: %2 secondo. Data: %3.</numerusform>
            <numerusform>Campione: %1. Durata: %2 secondi. Data: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, Tube&apos;s line</source>
        <translation>%1, la linea dell&apos;Anello</translation>
    </message>
    <message>
        <source>%1, Ball&apos;s line</source>
        <translation>%1, la linea della Pallina</translation>
    </message>
    <message>
        <source>taken by Ball</source>
        <translation>occupata dalla Pallina</translation>
    </message>
    <message>
        <source>taken by Tube</source>
        <translation>occupata dall&apos;Anello</translation>
    </message>
    <message>
        <source>Tube in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Anello in %1</translation>
    </message>
    <message>
        <source>Ball in %1</source>
        <extracomment>%1 is the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>Pallina in %1</translation>
    </message>
    <message numerus="yes">
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%2 is the time, such as &quot;3.25&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Campione: %1. Durata: %2 secondi. Data: %3.</numerusform>
            <numerusform>Campione: %1. Durata: %2 secondi. Data: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bordo</translation>
    </message>
</context>
<context>
    <name>zv::BestRecord</name>
    <message>
        <source>New record established</source>
        <translation>Nuovo record stabilito</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Congratulazioni</translation>
    </message>
    <message>
        <source>Wow you have destroyed the World Record</source>
        <translation>Wow, hai distrutto il record mondiale</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Posso avere il tuo autografo?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Detentore del record mondiale</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;12&quot;.</extracomment>
        <translation>
            <numerusform>Un&apos;altra partita ha appena stabilito un record di %1 secondo, che questa vittoria non batte.</numerusform>
            <numerusform>Un&apos;altra partita ha appena stabilito un record di %1 secondi, che questa vittoria non batte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Best Record file</source>
        <translation>File del record</translation>
    </message>
    <message>
        <source>Cannot read the best record file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file del record «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the best record file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file del record «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write the best record file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file del record «%1»: %2</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name of a record whose winner gave none.</extracomment>
        <translation>Anonimo</translation>
    </message>
    <message numerus="yes">
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Un&apos;altra partita ha appena stabilito un record di %1 secondi, che questa vittoria non batte.</numerusform>
            <numerusform>Un&apos;altra partita ha appena stabilito un record di %1 secondi, che questa vittoria non batte.</numerusform>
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
        <translation>Zorvane &apos;97: tris, Pallina contro Anello, contro il computer.
Il record è conservato in record.dat, nella cartella da cui si avvia il gioco.
Sono accettate anche le opzioni proprie di Qt, come -platform NOME e -display NOME.
I tasti, il file del record e l’ambiente sono descritti nella pagina di manuale zorvane(6): man zorvane</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>%1: cannot open a window with the platform &quot;%2&quot;</source>
        <translation>%1: impossibile aprire una finestra con la piattaforma «%2»</translation>
    </message>
    <message>
        <source>%1: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>%1: nessuno schermo su cui aprire la finestra (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;</source>
        <translation>%1: impossibile aprire una finestra sullo schermo «%2»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>zv::Form1</name>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Status Messages:</source>
        <translation>Messaggi:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>My Pieces</source>
        <translation>I miei pezzi</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallina</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Anello</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Le frecce spostano il cursore sulle caselle, Spazio o Invio mette il tuo pezzo, i tasti da 1 a 9 lo mettono nella casella con quel numero, P o A sceglie la Pallina o l&apos;Anello</translation>
    </message>
    <message>
        <source>Zorvane &apos;97 logo</source>
        <translation>Logo di Zorvane &apos;97</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Your wins</source>
        <translation>Le tue vittorie</translation>
    </message>
    <message>
        <source>Computer&apos;s wins</source>
        <translation>Vittorie del computer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>Take &amp;back</source>
        <translation>&amp;Annulla mossa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>Taken back</source>
        <translation>Annullata</translation>
    </message>
    <message>
        <source>Ball from %1</source>
        <translation>Pallina tolta: %1</translation>
    </message>
    <message>
        <source>Tube from %1</source>
        <translation>Anello tolto: %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
</context>
<context>
    <name>zv::Form2</name>
    <message>
        <source>Best Record</source>
        <translation>Miglior record</translation>
    </message>
    <message>
        <source>CHAMPION:</source>
        <translation>CAMPIONE:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <extracomment>%1 is the time, a whole number of seconds such as &quot;3&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>
            <numerusform>%1 secondo </numerusform>
            <numerusform>%1 secondi </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>%1 secondi </numerusform>
            <numerusform>%1 secondi </numerusform>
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
        <translation>Ideato e scritto dalla squadra di Zorvane.</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <translation>Vuoi uscire?</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Abbandona</translation>
    </message>
</context>
<context>
    <name>zv::GameFlow</name>
    <message>
        <source>Pick the PIECE you want to use in this game</source>
        <translation>Scegli il PEZZO che vuoi usare in questa partita</translation>
    </message>
    <message>
        <source>You won the coin toss. Ok start the game. Click in the spot you wish.</source>
        <translation>Hai vinto a testa o croce. Ok, inizia la partita. Clicca dove vuoi.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>La CPU ha vinto a testa o croce. Stavolta comincio io.</translation>
    </message>
    <message>
        <source>Move taken back. Your turn.</source>
        <translation>Mossa annullata. Tocca a te.</translation>
    </message>
    <message>
        <source>Move taken back. This game can no longer set the best record.</source>
        <translation>Mossa annullata. Questa partita non può più stabilire il miglior record.</translation>
    </message>
    <message>
        <source>Hint given. This game can no longer set the best record.</source>
        <translation>Suggerimento dato. Questa partita non può più stabilire il miglior record.</translation>
    </message>
    <message>
        <source>Move taken back. Ball to move.</source>
        <translation>Mossa annullata. Tocca alla Pallina.</translation>
    </message>
    <message>
        <source>Move taken back. Tube to move.</source>
        <translation>Mossa annullata. Tocca all&apos;Anello.</translation>
    </message>
</context>
<context>
    <name>zv::HowToPlay</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>click the Ball or the Tube to pick it, then a cell to place it</source>
        <translation>fare clic sulla Pallina o sull&apos;Anello per scegliere il pezzo, poi su una casella per metterlo</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>spostare il cursore sulle caselle</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spazio o Invio</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>mettere il tuo pezzo nella casella in cui sei</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>Da 1 a 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>metterlo nella casella con quel numero, contando dall&apos;alto a sinistra, riga per riga</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>P o A</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>scegliere la Pallina o l&apos;Anello</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>the best record</source>
        <translation>il miglior record</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>who made the game</source>
        <translation>chi ha fatto il gioco</translation>
    </message>
    <message>
        <source>Ctrl+X or Ctrl+Q</source>
        <translation>Ctrl+X o Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>uscire</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+G, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>aprire i menu Opzioni, Gioca e Aiuto</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this window</source>
        <translation>questa finestra</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Il gioco</translation>
    </message>
    <message>
        <source>Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a row, a column or a diagonal win; a full board with no line is a draw. A coin toss decides who opens.</source>
        <translation>Scegli la Pallina o l&apos;Anello; poi, a turno, si mettono i pezzi sulle nove caselle. Tre in una riga, una colonna o una diagonale vincono; una griglia piena senza linea è un pareggio. Testa o croce decide chi comincia.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Chi gioca</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Nel menu Gioca scegli il computer, un computer facile, un computer imbattibile o due giocatori alla stessa tastiera. La scelta vale dalla prossima Nuova partita.</translation>
    </message>
    <message>
        <source>The record</source>
        <translation>Il record</translation>
    </message>
    <message>
        <source>Beat the computer faster than the best time and your name is kept as the record. Only games against the computer count.</source>
        <translation>Batti il computer più in fretta del miglior tempo e il tuo nome resta come record. Contano solo le partite contro il computer.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+H, Ctrl+T</source>
        <translation>Ctrl+Z, Ctrl+H, Ctrl+T</translation>
    </message>
    <message>
        <source>take back, hint, statistics (Play menu)</source>
        <translation>annulla mossa, suggerimento, statistiche (menu Gioca)</translation>
    </message>
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the key that picks the Ball</comment>
        <extracomment>The key that picks a piece: the first letter of the piece&apos;s name, one letter, which must differ from the other piece&apos;s key.</extracomment>
        <translation>P</translation>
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
        <translation>limite di file aperti contemporaneamente: %1, il gioco ne richiede %2 (vedi ulimit -n)</translation>
    </message>
    <message>
        <source>only %1 MiB of memory may be used, and the game needs %2 (see ulimit -v)</source>
        <translation>limite di memoria: %1 MiB, il gioco ne richiede %2 MiB (vedi ulimit -v)</translation>
    </message>
    <message>
        <source>only %1 processes and threads may run at once for this user, and the game needs %2 (see ulimit -u)</source>
        <translation>limite di processi e thread contemporanei per questo utente: %1, il gioco ne richiede %2 (vedi ulimit -u)</translation>
    </message>
    <message>
        <source>only %1 KiB of stack may be used, and the game needs %2 (see ulimit -s)</source>
        <translation>limite dello stack: %1 KiB, il gioco ne richiede %2 KiB (vedi ulimit -s)</translation>
    </message>
    <message>
        <source>no thread can be started for the game, as this user runs too many processes and threads (see ulimit -u)</source>
        <translation>impossibile avviare un thread per il gioco, perché questo utente esegue troppi processi e thread (vedi ulimit -u)</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>Tube</source>
        <translation>Anello</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallina</translation>
    </message>
    <message>
        <source>Against an &amp;easy computer</source>
        <translation>Contro un computer &amp;facile</translation>
    </message>
    <message>
        <source>Against an &amp;unbeatable computer</source>
        <translation>Contro un computer &amp;imbattibile</translation>
    </message>
    <message>
        <source>&amp;Two players</source>
        <translation>&amp;Due giocatori</translation>
    </message>
    <message>
        <source>Against the &amp;computer</source>
        <translation>Contro il &amp;computer</translation>
    </message>
    <message>
        <source>An easy computer plays from the next New Game</source>
        <translation>Un computer facile gioca dalla prossima Nuova partita</translation>
    </message>
    <message>
        <source>An unbeatable computer plays from the next New Game</source>
        <translation>Un computer imbattibile gioca dalla prossima Nuova partita</translation>
    </message>
    <message>
        <source>Two players from the next New Game: Ball and Tube take turns</source>
        <translation>Due giocatori dalla prossima Nuova partita: Pallina e Anello a turno</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Il computer gioca dalla prossima Nuova partita</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Abbiamo un vincitore</translation>
    </message>
    <message>
        <source>Tube won the coin toss. Tube to move.</source>
        <translation>L&apos;Anello ha vinto a testa o croce. Tocca all&apos;Anello.</translation>
    </message>
    <message>
        <source>Ball won the coin toss. Ball to move.</source>
        <translation>La Pallina ha vinto a testa o croce. Tocca alla Pallina.</translation>
    </message>
    <message>
        <source>Tube to move</source>
        <translation>Tocca all&apos;Anello</translation>
    </message>
    <message>
        <source>Ball to move</source>
        <translation>Tocca alla Pallina</translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>L&apos;Anello ha vinto in%1 secondi</numerusform>
            <numerusform>L&apos;Anello ha vinto in%1 secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tube won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>L&apos;Anello ha vinto in%1 secondo</numerusform>
            <numerusform>L&apos;Anello ha vinto in%1 secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12.5&quot;. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>La Pallina ha vinto in%1 secondi</numerusform>
            <numerusform>La Pallina ha vinto in%1 secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ball won in%1 seconds</source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 12&quot;, a whole number of seconds.</extracomment>
        <translation>
            <numerusform>La Pallina ha vinto in%1 secondo</numerusform>
            <numerusform>La Pallina ha vinto in%1 secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Tube&apos;s move</source>
        <translation>Mossa dell&apos;Anello</translation>
    </message>
    <message>
        <source>Ball&apos;s move</source>
        <translation>Mossa della Pallina</translation>
    </message>
    <message>
        <source>Tube wins</source>
        <translation>Vittorie dell&apos;Anello</translation>
    </message>
    <message>
        <source>Ball wins</source>
        <translation>Vittorie della Pallina</translation>
    </message>
</context>
<context>
    <name>zv::RecordFile</name>
    <message>
        <source>It is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>It is a link to a file that does not exist</source>
        <translation>È un collegamento a un file che non esiste</translation>
    </message>
    <message>
        <source>It is a link to something other than a file</source>
        <translation>È un collegamento a qualcosa che non è un file</translation>
    </message>
    <message>
        <source>It is a link to a file that holds no best record</source>
        <translation>È un collegamento a un file che non contiene alcun record</translation>
    </message>
    <message>
        <source>It is a link made by another user</source>
        <translation>È un collegamento creato da un altro utente</translation>
    </message>
    <message>
        <source>It is a link to a file that holds more than a best record</source>
        <translation>È un collegamento a un file che contiene più di un record</translation>
    </message>
    <message>
        <source>Its folder has been removed</source>
        <translation>La sua cartella è stata rimossa</translation>
    </message>
    <message>
        <source>Another copy of the game has held its lock for too long</source>
        <translation>Un&apos;altra copia del gioco tiene il suo blocco da troppo tempo</translation>
    </message>
</context>
<context>
    <name>zv::Referee</name>
    <message>
        <source>Nobody won this game, you are playing good</source>
        <translation>Nessuno ha vinto questa partita, stai giocando bene</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. A whole number of seconds.</extracomment>
        <translation>
            <numerusform>Hai vinto in %1 secondo </numerusform>
            <numerusform>Hai vinto in %1 secondi </numerusform>
        </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Abbiamo un vincitore</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Hai perso</translation>
    </message>
    <message numerus="yes">
        <source>You won in %1 seconds </source>
        <comment>a time with a fraction</comment>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end. The time has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language writes a number with a fraction of that whole part.</extracomment>
        <translation>
            <numerusform>Hai vinto in %1 secondi </numerusform>
            <numerusform>Hai vinto in %1 secondi </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zv::SystemReason</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Chiamata di sistema interrotta</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Dispositivo o indirizzo inesistente</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descrittore di file non valido</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Risorsa temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossibile allocare memoria</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupata</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Collegamento tra dispositivi non valido</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inesistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Troppi file aperti nel sistema</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>File di testo occupato</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>Troppi collegamenti</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>No locks available</source>
        <translation>Nessun blocco disponibile</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>Valore troppo grande per il tipo di dato definito</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operazione non supportata</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>Handle di file obsoleto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
</context>
<context>
    <name>zv::StatisticsWindow</name>
    <message>
        <source>The easy computer</source>
        <translation>Il computer facile</translation>
    </message>
    <message>
        <source>The unbeatable computer</source>
        <translation>Il computer imbattibile</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Il computer</translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played since the game started.</source>
        <translation>
            <numerusform>%n partita giocata dall&apos;inizio.</numerusform>
            <numerusform>%n partite giocate dall&apos;inizio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Games since the start</source>
        <translation>Partite dall&apos;inizio</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Giocate</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Longest run of wins</source>
        <translation>Serie di vittorie più lunga</translation>
    </message>
    <message>
        <source>Fastest win (seconds)</source>
        <translation>Vittoria più rapida (secondi)</translation>
    </message>
    <message>
        <source>no win yet</source>
        <translation>ancora nessuna vittoria</translation>
    </message>
    <message>
        <source>With two players, won and lost are counted for the Ball.</source>
        <translation>Con due giocatori, vinte e perse contano per la Pallina.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>zv::TipText</name>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Messaggio di stato</translation>
    </message>
    <message>
        <source>Ball and the Tube</source>
        <translation>La Pallina e l&apos;Anello</translation>
    </message>
</context>
</TS>
