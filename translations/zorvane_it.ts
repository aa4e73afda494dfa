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
        <translation>Ctrl+N inizia una nuova partita. Sulla scacchiera le frecce si muovono, Spazio mette il tuo pezzo, da 1 a 9 lo mettono in quella casella.</translation>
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
        <source>%1, %2&apos;s line</source>
        <translation>%1, la linea di %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>taken by %1</source>
        <translation>occupata da %1</translation>
    </message>
    <message>
        <source>Champion: %1. Time elapsed: %2 seconds. Date: %3.</source>
        <translation>Campione: %1. Durata: %2 secondi. Data: %3.</translation>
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
        <translation>Wow hai distrutto il record mondiale</translation>
    </message>
    <message>
        <source>May I have your autograph?</source>
        <translation>Posso avere il tuo autografo?</translation>
    </message>
    <message>
        <source>World Record Holder</source>
        <translation>Detentore del record mondiale</translation>
    </message>
    <message>
        <source>Another game has just set a record of %1 seconds, which this win does not beat.</source>
        <translation>Un&apos;altra partita ha appena stabilito un record di %1 secondi, che questa vittoria non batte.</translation>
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
        <translation>Messaggi di stato:</translation>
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
        <translation>Palla</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that cell, B or T picks the Ball or the Tube</source>
        <translation>Le frecce si muovono sulle caselle, Spazio o Invio mette il tuo pezzo, da 1 a 9 lo mettono in quella casella, B o T sceglie la Palla o il Tubo</translation>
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
        <source>%1 in %2</source>
        <extracomment>%1 is the piece (&quot;Ball&quot; or &quot;Tube&quot;), %2 the cell (&quot;Row 1, column 2&quot;).</extracomment>
        <translation>%1 in %2</translation>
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
    <message>
        <source>%1 seconds </source>
        <extracomment>%1 is the time, such as &quot;3.25&quot;; the blank at the end keeps the text off the panel&apos;s edge.</extracomment>
        <translation>%1 secondi </translation>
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
        <translation>Hai vinto a testa o croce. Ok inizia la partita. Clicca dove vuoi.</translation>
    </message>
    <message>
        <source>The CPU won the coin toss. I will start this time.</source>
        <translation>La CPU ha vinto a testa o croce. Stavolta comincio io.</translation>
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
        <translation>clicca la Palla o il Tubo per scegliere il pezzo, poi una casella per metterlo</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>move over the cells</source>
        <translation>si muovono sulle caselle</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Spazio o Invio</translation>
    </message>
    <message>
        <source>place your piece in the cell you are on</source>
        <translation>mette il tuo pezzo nella casella in cui sei</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>Da 1 a 9</translation>
    </message>
    <message>
        <source>place it in that cell, counted from the top left, row by row</source>
        <translation>lo mettono in quella casella, contando dall&apos;alto a sinistra, riga per riga</translation>
    </message>
    <message>
        <source>B or T</source>
        <translation>B o T</translation>
    </message>
    <message>
        <source>pick the Ball or the Tube</source>
        <translation>sceglie la Palla o il Tubo</translation>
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
        <translation>esci</translation>
    </message>
    <message>
        <source>F10, Alt+O, Alt+P, Alt+H</source>
        <translation>F10, Alt+O, Alt+G, Alt+A</translation>
    </message>
    <message>
        <source>open the Options, Play and Help menus</source>
        <translation>aprono i menu Opzioni, Gioca e Aiuto</translation>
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
        <translation>Scegli la Palla o il Tubo, poi a turno mettete i pezzi sulle nove caselle. Tre in una riga, una colonna o una diagonale vincono; una scacchiera piena senza linea è un pareggio. Testa o croce decide chi apre.</translation>
    </message>
    <message>
        <source>Who plays</source>
        <translation>Chi gioca</translation>
    </message>
    <message>
        <source>The Play menu chooses the computer, an easy computer, an unbeatable computer or two players at one keyboard. The choice starts with the next New Game.</source>
        <translation>Il menu Gioca sceglie il computer, un computer facile, un computer imbattibile o due giocatori a una tastiera. La scelta vale dalla prossima Nuova partita.</translation>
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
</context>
<context>
    <name>zv::KeyboardCursor</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Riga %1, colonna %2</translation>
    </message>
</context>
<context>
    <name>zv::PlayMode</name>
    <message>
        <source>%1 won the coin toss. %1 to move.</source>
        <translation>%1 ha vinto a testa o croce. Muove %1.</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Muove %1</translation>
    </message>
    <message>
        <source>%1 won in%2 seconds</source>
        <translation>%1 ha vinto in%2 secondi</translation>
    </message>
    <message>
        <source>%1&apos;s move</source>
        <translation>Mossa di %1</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Vittorie di %1</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Palla</translation>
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
        <translation>Due giocatori dalla prossima Nuova partita: Palla e Tubo a turno</translation>
    </message>
    <message>
        <source>The computer plays from the next New Game</source>
        <translation>Il computer gioca dalla prossima Nuova partita</translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Abbiamo un vincitore</translation>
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
    <message>
        <source>You won in %1 seconds </source>
        <extracomment>%1 is the time with the blank of its sign before it, such as &quot; 3.25&quot;, so that two blanks stand before the number; keep the blank before %1 and the one at the end.</extracomment>
        <translation>Hai vinto in %1 secondi </translation>
    </message>
    <message>
        <source>We have a winner</source>
        <translation>Abbiamo un vincitore</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Hai perso</translation>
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
        <translation>La Palla e il Tubo</translation>
    </message>
</context>
</TS>
