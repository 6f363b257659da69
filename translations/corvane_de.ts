<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlphaNumericPage</name>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Start With</source>
        <translation>Beginnen mit</translation>
    </message>
    <message>
        <source>Padding Mask</source>
        <translation>Auffüllmaske</translation>
    </message>
    <message>
        <source>Increment By</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Insert Before</source>
        <translation>Davor einfügen</translation>
    </message>
    <message>
        <source>Insert After</source>
        <translation>Danach einfügen</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
</context>
<context>
    <name>CommandButtons</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>New names that repeat in one folder get &quot; (2)&quot;, &quot; (3)&quot;, ... before the extension.</source>
        <translation>Neue Namen, die sich in einem Ordner wiederholen, erhalten vor der Erweiterung &quot; (2)&quot;, &quot; (3)&quot;, ...</translation>
    </message>
    <message>
        <source>&amp;Number Repeats</source>
        <translation>&amp;Doppelte nummerieren</translation>
    </message>
    <message>
        <source>Files beside a renamed file with its name and a companion extension (its .xmp sidecar, a raw file&apos;s JPEG) take its new name with their own extension.</source>
        <translation>Dateien neben einer umbenannten Datei, die ihren Namen und eine Begleiterweiterung tragen (ihre .xmp-Datei, das JPEG einer Rohdatei), erhalten ihren neuen Namen mit ihrer eigenen Erweiterung.</translation>
    </message>
    <message>
        <source>Rename &amp;companion files</source>
        <translation>Be&amp;gleitdateien mit umbenennen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The settings file to read instead of the program&apos;s own.</source>
        <translation>Die Einstellungsdatei, die statt der des Programms gelesen wird.</translation>
    </message>
    <message>
        <source>bash, zsh or fish.</source>
        <translation>bash, zsh oder fish.</translation>
    </message>
    <message>
        <source>Prints the shell completion script for bash, zsh or fish.</source>
        <translation>Gibt das Vervollständigungsskript für bash, zsh oder fish aus.</translation>
    </message>
    <message>
        <source>Apply the edited names without asking.</source>
        <translation>Die bearbeiteten Namen ohne Rückfrage anwenden.</translation>
    </message>
    <message>
        <source>The folder to list (none with --files-from).</source>
        <translation>Der aufzulistende Ordner (keiner mit --files-from).</translation>
    </message>
    <message>
        <source>Opens the ticked rows&apos; names in a text editor and renames them as edited.</source>
        <translation>Öffnet die Namen der angehakten Zeilen in einem Texteditor und benennt sie wie bearbeitet um.</translation>
    </message>
    <message>
        <source>One JSON object per batch instead of text lines.</source>
        <translation>Ein JSON-Objekt je Stapel statt Textzeilen.</translation>
    </message>
    <message>
        <source>List only the newest N batches.</source>
        <translation>Nur die neuesten N Stapel auflisten.</translation>
    </message>
    <message>
        <source>Lists the batches of the history (applies and tag writes), newest first: ID, time, what, folder, method or fields, items done, state.</source>
        <translation>Listet die Stapel des Verlaufs (Umbenennungen und Tag-Schreibvorgänge) auf, die neuesten zuerst: ID, Zeit, Art, Ordner, Methode oder Felder, erledigte Einträge, Zustand.</translation>
    </message>
    <message>
        <source>List subfolders instead of files.</source>
        <translation>Unterordner statt Dateien auflisten.</translation>
    </message>
    <message>
        <source>Include the whole subfolder tree.</source>
        <translation>Den ganzen Baum der Unterordner einbeziehen.</translation>
    </message>
    <message>
        <source>Include hidden items.</source>
        <translation>Versteckte Einträge einbeziehen.</translation>
    </message>
    <message>
        <source>Wildcard patterns, separated by &quot;;&quot;.</source>
        <translation>Platzhaltermuster, getrennt durch &quot;;&quot;.</translation>
    </message>
    <message>
        <source>Tick only these rows (1-based, in listing order after --sort), e.g. 1,3-5,9.</source>
        <translation>Nur diese Zeilen anhaken (ab 1 gezählt, in der Reihenfolge der Auflistung nach --sort), z. B. 1,3-5,9.</translation>
    </message>
    <message>
        <source>Sort by name, size, type, modified, location or taken (the capture time); &quot;:desc&quot; reverses.</source>
        <translation>Sortieren nach name, size, type, modified, location oder taken (Aufnahmezeit); &quot;:desc&quot; kehrt um.</translation>
    </message>
    <message>
        <source>Take the rows from a list of paths separated by NUL bytes (&quot;-&quot;: standard input).</source>
        <translation>Die Zeilen aus einer Liste von Pfaden nehmen, getrennt durch NUL-Bytes (&quot;-&quot;: Standardeingabe).</translation>
    </message>
    <message>
        <source>Take the rows from a list of paths, one per line.</source>
        <translation>Die Zeilen aus einer Liste von Pfaden nehmen, einer je Zeile.</translation>
    </message>
    <message>
        <source>Rename method: %1.</source>
        <translation>Umbenennungsmethode: %1.</translation>
    </message>
    <message>
        <source>Start the next step: the method options after it make a step of their own.</source>
        <translation>Den nächsten Schritt beginnen: die Methodenoptionen danach bilden einen eigenen Schritt.</translation>
    </message>
    <message>
        <source>Run the steps of a saved recipe (its name) or of a recipe file.</source>
        <translation>Die Schritte eines gespeicherten Rezepts (sein Name) oder einer Rezeptdatei ausführen.</translation>
    </message>
    <message>
        <source>The list method&apos;s new names, separated by NUL bytes (&quot;-&quot;: standard input).</source>
        <translation>Die neuen Namen der Listenmethode, getrennt durch NUL-Bytes (&quot;-&quot;: Standardeingabe).</translation>
    </message>
    <message>
        <source>The list method&apos;s new names, one per line (&quot;-&quot;: standard input).</source>
        <translation>Die neuen Namen der Listenmethode, einer je Zeile (&quot;-&quot;: Standardeingabe).</translation>
    </message>
    <message>
        <source>The recipe&apos;s name.</source>
        <translation>Der Name des Rezepts.</translation>
    </message>
    <message>
        <source>Print one JSON object per line instead of the names.</source>
        <translation>Ein JSON-Objekt je Zeile statt der Namen ausgeben.</translation>
    </message>
    <message>
        <source>Lists the saved recipes.</source>
        <translation>Listet die gespeicherten Rezepte auf.</translation>
    </message>
    <message>
        <source>Prints a recipe&apos;s file.</source>
        <translation>Gibt die Datei eines Rezepts aus.</translation>
    </message>
    <message>
        <source>The recipe&apos;s name or file.</source>
        <translation>Der Name oder die Datei des Rezepts.</translation>
    </message>
    <message>
        <source>Saves the steps of --recipe FILE, or of the method options (with --then), under a name.</source>
        <translation>Speichert die Schritte von --recipe DATEI oder der Methodenoptionen (mit --then) unter einem Namen.</translation>
    </message>
    <message>
        <source>Deletes a saved recipe.</source>
        <translation>Löscht ein gespeichertes Rezept.</translation>
    </message>
    <message>
        <source>Print one JSON object per line instead of the text lines.</source>
        <translation>Ein JSON-Objekt je Zeile statt der Textzeilen ausgeben.</translation>
    </message>
    <message>
        <source>Also write a journal of the renames, for a later undo.</source>
        <translation>Zusätzlich ein Journal der Umbenennungen schreiben, für ein späteres Rückgängigmachen.</translation>
    </message>
    <message>
        <source>Replace the journal file when it exists.</source>
        <translation>Die Journaldatei ersetzen, wenn es sie gibt.</translation>
    </message>
    <message>
        <source>Do not keep this apply in the history.</source>
        <translation>Diese Umbenennung nicht im Verlauf festhalten.</translation>
    </message>
    <message>
        <source>Lists a folder as the window&apos;s grid shows it.</source>
        <translation>Listet einen Ordner so auf, wie ihn das Raster des Fensters zeigt.</translation>
    </message>
    <message>
        <source>Shows the new name of every ticked row; nothing on disk changes.</source>
        <translation>Zeigt den neuen Namen jeder angehakten Zeile; auf dem Datenträger ändert sich nichts.</translation>
    </message>
    <message>
        <source>Renames every ticked row and prints the rename log.</source>
        <translation>Benennt jede angehakte Zeile um und gibt das Umbenennungsprotokoll aus.</translation>
    </message>
    <message>
        <source>Write the ID3v1 tag.</source>
        <translation>Das ID3v1-Tag schreiben.</translation>
    </message>
    <message>
        <source>Write the ID3v2 tag.</source>
        <translation>Das ID3v2-Tag schreiben.</translation>
    </message>
    <message>
        <source>Write the ID3v2 tag and the ID3v1 tag.</source>
        <translation>Das ID3v2-Tag und das ID3v1-Tag schreiben.</translation>
    </message>
    <message>
        <source>One JSON object per file per line.</source>
        <translation>Ein JSON-Objekt je Datei und Zeile.</translation>
    </message>
    <message>
        <source>The files.</source>
        <translation>Die Dateien.</translation>
    </message>
    <message>
        <source>The %1.</source>
        <translation>Das Feld %1.</translation>
    </message>
    <message>
        <source>The genre number, 0 to 255.</source>
        <translation>Die Genre-Nummer, 0 bis 255.</translation>
    </message>
    <message>
        <source>The track: a number, or a number and the number of tracks (3/12).</source>
        <translation>Die Titelnummer: eine Zahl, oder eine Zahl und die Anzahl der Titel (3/12).</translation>
    </message>
    <message>
        <source>Set the track of each file to its place in the order: 1, 2, 3...</source>
        <translation>Die Titelnummer jeder Datei auf ihren Platz in der Reihenfolge setzen: 1, 2, 3...</translation>
    </message>
    <message>
        <source>The track of the first file (--number-tracks).</source>
        <translation>Die Titelnummer der ersten Datei (--number-tracks).</translation>
    </message>
    <message>
        <source>Add the number of the last track: 3/12 (--number-tracks).</source>
        <translation>Die Nummer des letzten Titels anfügen: 3/12 (--number-tracks).</translation>
    </message>
    <message>
        <source>Number the files sorted by name, size, type, modified or location, optionally followed by :desc; otherwise in the order given (--number-tracks).</source>
        <translation>Die Dateien sortiert nach name, size, type, modified oder location nummerieren, wahlweise gefolgt von :desc; sonst in der angegebenen Reihenfolge (--number-tracks).</translation>
    </message>
    <message>
        <source>Do not keep this tag write in the history.</source>
        <translation>Diesen Tag-Schreibvorgang nicht im Verlauf festhalten.</translation>
    </message>
    <message>
        <source>The ID3 mask the names are read with, such as &quot;&lt;ID3V2!Track&gt; - &lt;ID3V2!Title&gt;&quot;.</source>
        <translation>Die ID3-Maske, mit der die Namen gelesen werden, etwa &quot;&lt;ID3V2!Track&gt; - &lt;ID3V2!Title&gt;&quot;.</translation>
    </message>
    <message>
        <source>Write the tags; without it, only show what each name gives.</source>
        <translation>Die Tags schreiben; ohne diese Option nur zeigen, was jeder Name ergibt.</translation>
    </message>
    <message>
        <source>Shows the ID3v1 and ID3v2 tags of MP3 files.</source>
        <translation>Zeigt die ID3v1- und ID3v2-Tags von MP3-Dateien.</translation>
    </message>
    <message>
        <source>Writes tag fields into every file; fields not given keep the file&apos;s values.</source>
        <translation>Schreibt Tag-Felder in jede Datei; nicht angegebene Felder behalten die Werte der Datei.</translation>
    </message>
    <message>
        <source>Reads tag fields from the files&apos; names with an ID3 mask, shows them, and with --yes writes them.</source>
        <translation>Liest Tag-Felder mit einer ID3-Maske aus den Namen der Dateien, zeigt sie und schreibt sie mit --yes.</translation>
    </message>
    <message>
        <source>The ID of the batch to undo (see history).</source>
        <translation>Die ID des rückgängig zu machenden Stapels (siehe history).</translation>
    </message>
    <message>
        <source>One JSON object per item instead of text lines.</source>
        <translation>Ein JSON-Objekt je Eintrag statt Textzeilen.</translation>
    </message>
    <message>
        <source>A journal file written by apply --journal.</source>
        <translation>Eine von apply --journal geschriebene Journaldatei.</translation>
    </message>
    <message>
        <source>Undoes a batch of the history (the newest not undone, or --batch ID), or every rename of a journal written by apply --journal.</source>
        <translation>Macht einen Stapel des Verlaufs rückgängig (den neuesten nicht rückgängig gemachten oder --batch ID) oder jede Umbenennung eines von apply --journal geschriebenen Journals.</translation>
    </message>
    <message>
        <source>Renames back an item that has its recorded inode number on a volume with another device number now (a drive plugged in again) where nothing else tells it; without it such an item is left.</source>
        <translation>Benennt einen Eintrag zurück, der seine festgehaltene Inode-Nummer auf einem Datenträger hat, der jetzt eine andere Gerätenummer trägt (ein wieder eingesteckter Datenträger), wo nichts anderes ihn erkennen lässt; ohne diese Option bleibt ein solcher Eintrag liegen.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>ein Befehl ist nötig</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &quot;corvane-cli %1 --help&quot;.</source>
        <translation>Siehe &quot;corvane-cli %1 --help&quot;.</translation>
    </message>
    <message>
        <source>name one shell: bash, zsh or fish</source>
        <translation>eine Shell angeben: bash, zsh oder fish</translation>
    </message>
    <message>
        <source>unknown shell &quot;%1&quot;: expected bash, zsh or fish</source>
        <translation>unbekannte Shell &quot;%1&quot;: erwartet bash, zsh oder fish</translation>
    </message>
    <message>
        <source>history takes no arguments</source>
        <translation>history nimmt keine Argumente</translation>
    </message>
    <message>
        <source>--limit takes a number of 1 or more</source>
        <translation>--limit nimmt eine Zahl ab 1</translation>
    </message>
    <message>
        <source>one recipe NAME is required</source>
        <translation>ein Rezept-NAME ist nötig</translation>
    </message>
    <message>
        <source>one recipe NAME or FILE is required</source>
        <translation>ein Rezept-NAME oder eine DATEI ist nötig</translation>
    </message>
    <message>
        <source>no file given</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>choose exactly one of --id3v1, --id3v2 and --both</source>
        <translation>genau eines von --id3v1, --id3v2 und --both wählen</translation>
    </message>
    <message>
        <source>choose one of --track and --number-tracks</source>
        <translation>eines von --track und --number-tracks wählen</translation>
    </message>
    <message>
        <source>--genre takes a number from 0 to 255</source>
        <translation>--genre nimmt eine Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>--start takes a number from 1</source>
        <translation>--start nimmt eine Zahl ab 1</translation>
    </message>
    <message>
        <source>no --mask given</source>
        <translation>kein --mask angegeben</translation>
    </message>
    <message>
        <source>undo takes one journal file or --batch ID</source>
        <translation>undo nimmt eine Journaldatei oder --batch ID</translation>
    </message>
    <message>
        <source>--%1 needs --number-tracks</source>
        <translation>--%1 braucht --number-tracks</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>settings file %1 is a folder, not a file</source>
        <translation>die Einstellungsdatei %1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>settings file %1 is not a regular file</source>
        <translation>die Einstellungsdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>settings file %1 does not exist</source>
        <translation>die Einstellungsdatei %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>cannot read the settings file %1</source>
        <translation>die Einstellungsdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the list of paths cannot be kept</source>
        <translation>die Liste der Pfade kann nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>%1 holds a line end and cannot be edited one name per line</source>
        <translation>%1 enthält ein Zeilenende und kann nicht als ein Name je Zeile bearbeitet werden</translation>
    </message>
    <message>
        <source>no ticked rows to edit</source>
        <translation>keine angehakten Zeilen zum Bearbeiten</translation>
    </message>
    <message>
        <source>the names cannot be written for the editor: %1</source>
        <translation>die Namen können nicht für den Editor geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the editor (%1) did not end well (exit status %2); nothing is renamed</source>
        <translation>der Editor (%1) wurde nicht ordentlich beendet (Exit-Status %2); nichts wird umbenannt</translation>
    </message>
    <message>
        <source>the editor (%1) did not end well; nothing is renamed</source>
        <translation>der Editor (%1) wurde nicht ordentlich beendet; nichts wird umbenannt</translation>
    </message>
    <message>
        <source>the edited file holds %1 line(s) for %2 name(s); nothing is renamed</source>
        <translation>die bearbeitete Datei enthält %1 Zeile(n) für %2 Name(n); nichts wird umbenannt</translation>
    </message>
    <message>
        <source>the edited names cannot be kept: %1</source>
        <translation>die bearbeiteten Namen können nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>there is no recipe &quot;%1&quot;</source>
        <translation>es gibt kein Rezept „%1“</translation>
    </message>
    <message>
        <source>the recipe &quot;%1&quot; cannot be deleted: %2</source>
        <translation>das Rezept „%1“ kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>the history cannot keep this tag write: %1</source>
        <translation>der Verlauf kann dieses Schreiben der Tags nicht aufbewahren: %1</translation>
    </message>
</context>
<context>
    <name>DatePage</name>
    <message>
        <source>Increment</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Decrement</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Beginnen ab</translation>
    </message>
    <message>
        <source>Date of</source>
        <translation>Datum von</translation>
    </message>
    <message>
        <source>Fixed: the sequence from Start From; Modified: each item&apos;s modification time; Taken: each file&apos;s capture time</source>
        <translation>Fest: die Folge ab „Beginnen ab“; Geändert: die Änderungszeit jedes Eintrags; Aufgenommen: die Aufnahmezeit jeder Datei</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Separator before the time of day</source>
        <translation>Trennzeichen vor der Uhrzeit</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Added to each item&apos;s time before the name is made, for a camera clock that was wrong: +1:00, -0:30:15, +2d, -1d 3:00</source>
        <translation>Wird zur Zeit jedes Eintrags addiert, bevor der Name entsteht, für eine falsch gestellte Kamerauhr: +1:00, -0:30:15, +2d, -1d 3:00</translation>
    </message>
    <message>
        <source>+0:00</source>
        <translation>+0:00</translation>
    </message>
    <message>
        <source>Increment By</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Part 1</source>
        <translation>Teil 1</translation>
    </message>
    <message>
        <source>Part 2</source>
        <translation>Teil 2</translation>
    </message>
    <message>
        <source>Part 3</source>
        <translation>Teil 3</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>No capture time</source>
        <translation>Keine Aufnahmezeit</translation>
    </message>
    <message>
        <source>What a file without a capture time gets under Taken</source>
        <translation>Was eine Datei ohne Aufnahmezeit unter „Aufgenommen“ erhält</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Convert File Name to</source>
        <translation>Dateiname umwandeln in</translation>
    </message>
    <message>
        <source>Reverse File Name</source>
        <translation>Dateiname umkehren</translation>
    </message>
    <message>
        <source>Convert Extension to</source>
        <translation>Erweiterung umwandeln in</translation>
    </message>
    <message>
        <source>Remove Extension</source>
        <translation>Erweiterung entfernen</translation>
    </message>
    <message>
        <source>Add/Change Extension</source>
        <translation>Erweiterung hinzufügen/ändern</translation>
    </message>
</context>
<context>
    <name>Id3TagPage</name>
    <message>
        <source>Open Mask Editor</source>
        <translation>Masken-Editor öffnen</translation>
    </message>
    <message>
        <source>&amp;Mask Editor</source>
        <translation>&amp;Masken-Editor</translation>
    </message>
    <message>
        <source>No tag values</source>
        <translation>Keine Tag-Werte</translation>
    </message>
    <message>
        <source>What a file gets whose tags give the mask no value, or a name of separators alone</source>
        <translation>Was eine Datei erhält, deren Tags der Maske keinen Wert liefern oder einen Namen nur aus Trennzeichen</translation>
    </message>
</context>
<context>
    <name>InsertDeletePage</name>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>*Insert</source>
        <translation>*Einfügen</translation>
    </message>
    <message>
        <source>At Character Position</source>
        <translation>An Zeichenposition</translation>
    </message>
    <message>
        <source>From Character Position</source>
        <translation>Ab Zeichenposition</translation>
    </message>
    <message>
        <source>Number of Characters</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
</context>
<context>
    <name>ListPage</name>
    <message>
        <source>&amp;New names, one per line for the ticked rows in grid order</source>
        <translation>&amp;Neue Namen, einer je Zeile, für die angehakten Zeilen in Rasterreihenfolge</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Reads the new names from a text file, one per line.</source>
        <translation>Liest die neuen Namen aus einer Textdatei, einen je Zeile.</translation>
    </message>
    <message>
        <source>&amp;Keep extension</source>
        <translation>Er&amp;weiterung behalten</translation>
    </message>
    <message>
        <source>A line without an extension keeps the item&apos;s own.</source>
        <translation>Eine Zeile ohne Erweiterung behält die des Eintrags.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigentümer:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
</context>
<context>
    <name>ReplaceRemovePage</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Find is a pattern; $1 to $9 or ${name} in With insert its groups</source>
        <translation>Der Suchtext ist ein Muster; $1 bis $9 oder ${name} in „Durch“ fügen seine Gruppen ein</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>*This</source>
        <translation>*Dies</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Durch</translation>
    </message>
    <message>
        <source>All Occurance</source>
        <translation>Alle Vorkommen</translation>
    </message>
    <message>
        <source>Start on Occurance</source>
        <translation>Ab Vorkommen</translation>
    </message>
    <message>
        <source>Occurance Count</source>
        <translation>Anzahl der Vorkommen</translation>
    </message>
</context>
<context>
    <name>SearchArea</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Type a folder&apos;s path and press Enter to list it (Ctrl+L)</source>
        <translation>Den Pfad eines Ordners eingeben und mit Eingabe auflisten (Strg+L)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Include Subfolder</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
</context>
<context>
    <name>SelectionArea</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Selection Steps</source>
        <translation>Auswahlschritte</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Beginnen ab</translation>
    </message>
    <message>
        <source>Move the selected rows up or down (Ctrl+Up, Ctrl+Down)</source>
        <translation>Die ausgewählten Zeilen nach oben oder unten verschieben (Strg+Auf, Strg+Ab)</translation>
    </message>
</context>
<context>
    <name>TagEditorBox</name>
    <message>
        <source>ID3V1</source>
        <translation>ID3V1</translation>
    </message>
    <message>
        <source>ID3V2</source>
        <translation>ID3V2</translation>
    </message>
    <message>
        <source>ID3V1 + ID3V2</source>
        <translation>ID3V1 + ID3V2</translation>
    </message>
    <message>
        <source>Set Tag writes both tags; the fields show the ID3V2 tag</source>
        <translation>Tag setzen schreibt beide Tags; die Felder zeigen das ID3V2-Tag</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>Track number, such as 3 or 3/12</source>
        <translation>Titelnummer, etwa 3 oder 3/12</translation>
    </message>
    <message>
        <source>Set Tag Info to selected files</source>
        <translation>Tag-Angaben in die ausgewählten Dateien schreiben</translation>
    </message>
    <message>
        <source>&amp;Set Tag</source>
        <translation>Tag s&amp;etzen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Number trac&amp;ks</source>
        <translation>Titel n&amp;ummerieren</translation>
    </message>
    <message>
        <source>Set Tag sets Track to 1, 2, 3... over the checked files in the order shown</source>
        <translation>Tag setzen vergibt die Titelnummern 1, 2, 3... über die angehakten Dateien in der angezeigten Reihenfolge</translation>
    </message>
    <message>
        <source>The track of the first file</source>
        <translation>Die Titelnummer der ersten Datei</translation>
    </message>
    <message>
        <source>from </source>
        <translation>ab </translation>
    </message>
    <message>
        <source>with &amp;total (3/12)</source>
        <translation>m&amp;it Gesamtzahl (3/12)</translation>
    </message>
    <message>
        <source>Read tag fields from the checked files&apos; names with a mask</source>
        <translation>Tag-Felder mit einer Maske aus den Namen der angehakten Dateien lesen</translation>
    </message>
    <message>
        <source>From File &amp;Names...</source>
        <translation>Aus Datei&amp;namen...</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Renames many files or folders at once and edits MP3 tags.</source>
        <translation>Benennt viele Dateien oder Ordner auf einmal um und bearbeitet MP3-Tags.</translation>
    </message>
    <message>
        <source>A folder to list, or files to list from their folder with only their rows ticked.</source>
        <translation>Ein aufzulistender Ordner, oder Dateien, deren Ordner aufgelistet wird und nur ihre Zeilen angehakt.</translation>
    </message>
    <message>
        <source>[FOLDER | FILE...]</source>
        <translation>[ORDNER | DATEI...]</translation>
    </message>
    <message>
        <source>Try &apos;corvane --help&apos;.</source>
        <translation>Siehe &apos;corvane --help&apos;.</translation>
    </message>
    <message>
        <source>User guide: %1</source>
        <translation>Benutzerhandbuch: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Show Hidden Folders</source>
        <translation>Versteckte Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>AlphaNumeric</source>
        <translation>Alphanumerisch</translation>
    </message>
    <message>
        <source>Reset Number on each folder</source>
        <translation>Nummer in jedem Ordner neu beginnen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reset Date on each folder</source>
        <translation>Datum in jedem Ordner neu beginnen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>ID3 Tag</source>
        <translation>ID3-Tag</translation>
    </message>
    <message>
        <source>Insert/Delete</source>
        <translation>Einfügen/Löschen</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Prefix/Suffix</source>
        <translation>Präfix/Suffix</translation>
    </message>
    <message>
        <source>Replace/Remove</source>
        <translation>Ersetzen/Entfernen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source> %1 file(s) cannot be renamed as previewed.</source>
        <translation> %1 Datei(en) können nicht wie in der Vorschau umbenannt werden.</translation>
    </message>
    <message>
        <source> %1 file(s) will be hidden.</source>
        <translation> %1 Datei(en) werden versteckt.</translation>
    </message>
    <message>
        <source>Add the %1 field to the mask</source>
        <translation>Das Feld %1 zur Maske hinzufügen</translation>
    </message>
    <message>
        <source>New names that repeat in one folder get &quot; (2)&quot;, &quot; (3)&quot;, ... before the extension.</source>
        <translation>Neue Namen, die sich in einem Ordner wiederholen, erhalten vor der Erweiterung &quot; (2)&quot;, &quot; (3)&quot;, ...</translation>
    </message>
    <message>
        <source>Renamed files take their companions along: sidecars (.xmp, ...) and a raw file&apos;s JPEG.</source>
        <translation>Umbenannte Dateien nehmen ihre Begleitdateien mit: Beiwerkdateien (.xmp, ...) und das JPEG einer Rohdatei.</translation>
    </message>
    <message>
        <source>The extensions of companion files, separated by &quot;,&quot; (default xmp,thm,aae,pp3,dop,on1,jpg,jpeg).</source>
        <translation>Die Erweiterungen der Begleitdateien, getrennt durch &quot;,&quot; (Vorgabe xmp,thm,aae,pp3,dop,on1,jpg,jpeg).</translation>
    </message>
    <message>
        <source>Start the sequence or date again in every folder.</source>
        <translation>Die Folge oder das Datum in jedem Ordner neu beginnen.</translation>
    </message>
    <message>
        <source>Where a file lacks the data: date --source taken without a capture time: use-modified (its modification time), keep (leave it unchanged, the default) or stop (the preview); id3-mask with no tag values or a name of separators alone: keep (the default) or stop.</source>
        <translation>Wenn einer Datei die Daten fehlen: date --source taken ohne Aufnahmezeit: use-modified (ihre Änderungszeit), keep (unverändert lassen, die Vorgabe) oder stop (die Vorschau); id3-mask ohne Tag-Werte oder mit einem Namen nur aus Trennzeichen: keep (die Vorgabe) oder stop.</translation>
    </message>
    <message>
        <source>Count down instead of up.</source>
        <translation>Abwärts statt aufwärts zählen.</translation>
    </message>
    <message>
        <source>First value of a numeric or alphabetic sequence (Start With).</source>
        <translation>Erster Wert einer numerischen oder alphabetischen Folge (Beginnen mit).</translation>
    </message>
    <message>
        <source>Step of the sequence or of the date (Increment by).</source>
        <translation>Schrittweite der Folge oder des Datums (Schrittweite).</translation>
    </message>
    <message>
        <source>Padding mask of the sequence value.</source>
        <translation>Auffüllmaske des Folgenwerts.</translation>
    </message>
    <message>
        <source>Put the old name before the sequence value.</source>
        <translation>Den alten Namen vor den Folgenwert setzen.</translation>
    </message>
    <message>
        <source>Put the old name after the sequence value.</source>
        <translation>Den alten Namen hinter den Folgenwert setzen.</translation>
    </message>
    <message>
        <source>First date (default today).</source>
        <translation>Erstes Datum (Vorgabe heute).</translation>
    </message>
    <message>
        <source>Unit of the date step.</source>
        <translation>Einheit des Datumsschritts.</translation>
    </message>
    <message>
        <source>First date part (None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY, YYYY).</source>
        <translation>Erster Datumsteil (None, D, DD, DDD, DDDD, M, MM, MMM, MMMM, Y, YY, YYY, YYYY).</translation>
    </message>
    <message>
        <source>Separator after the first date part.</source>
        <translation>Trennzeichen nach dem ersten Datumsteil.</translation>
    </message>
    <message>
        <source>Second date part.</source>
        <translation>Zweiter Datumsteil.</translation>
    </message>
    <message>
        <source>Separator after the second date part.</source>
        <translation>Trennzeichen nach dem zweiten Datumsteil.</translation>
    </message>
    <message>
        <source>Third date part.</source>
        <translation>Dritter Datumsteil.</translation>
    </message>
    <message>
        <source>Text before the name or the date.</source>
        <translation>Text vor dem Namen oder dem Datum.</translation>
    </message>
    <message>
        <source>Text after the name or the date.</source>
        <translation>Text nach dem Namen oder dem Datum.</translation>
    </message>
    <message>
        <source>Whose date: the sequence from --date (fixed, the default), each item&apos;s modification time, or each file&apos;s capture time (taken).</source>
        <translation>Wessen Datum: die Folge ab --date (fixed, die Vorgabe), die Änderungszeit jedes Eintrags oder die Aufnahmezeit jeder Datei (taken).</translation>
    </message>
    <message>
        <source>A time of day after the date, for modified and taken.</source>
        <translation>Eine Uhrzeit nach dem Datum, für modified und taken.</translation>
    </message>
    <message>
        <source>Separator before the time of day.</source>
        <translation>Trennzeichen vor der Uhrzeit.</translation>
    </message>
    <message>
        <source>Added to each item&apos;s time first, for modified and taken: +1:00, -0:30:15, +2d, -1d 3:00.</source>
        <translation>Wird zuerst zur Zeit jedes Eintrags addiert, für modified und taken: +1:00, -0:30:15, +2d, -1d 3:00.</translation>
    </message>
    <message>
        <source>Letter case of the name.</source>
        <translation>Groß-/Kleinschreibung des Namens.</translation>
    </message>
    <message>
        <source>Letter case of the extension.</source>
        <translation>Groß-/Kleinschreibung der Erweiterung.</translation>
    </message>
    <message>
        <source>Reverse the name.</source>
        <translation>Den Namen umkehren.</translation>
    </message>
    <message>
        <source>Drop the extension.</source>
        <translation>Die Erweiterung weglassen.</translation>
    </message>
    <message>
        <source>Add or change the extension.</source>
        <translation>Die Erweiterung hinzufügen oder ändern.</translation>
    </message>
    <message>
        <source>ID3 mask, such as &quot;&lt;ID3V1!Artist&gt; - &lt;ID3V1!Title&gt;.mp3&quot;; &lt;ID3!Title&gt; takes the ID3V2 field, else the ID3V1 one.</source>
        <translation>ID3-Maske, etwa &quot;&lt;ID3V1!Artist&gt; - &lt;ID3V1!Title&gt;.mp3&quot;; &lt;ID3!Title&gt; nimmt das ID3V2-Feld, sonst das ID3V1-Feld.</translation>
    </message>
    <message>
        <source>Text to insert.</source>
        <translation>Einzufügender Text.</translation>
    </message>
    <message>
        <source>Character position of the insert.</source>
        <translation>Zeichenposition des Einfügens.</translation>
    </message>
    <message>
        <source>First character to delete.</source>
        <translation>Erstes zu löschendes Zeichen.</translation>
    </message>
    <message>
        <source>Number of characters to delete.</source>
        <translation>Anzahl der zu löschenden Zeichen.</translation>
    </message>
    <message>
        <source>A new name without an extension keeps the item&apos;s own.</source>
        <translation>Ein neuer Name ohne Erweiterung behält die des Eintrags.</translation>
    </message>
    <message>
        <source>Text to replace or remove.</source>
        <translation>Zu ersetzender oder zu entfernender Text.</translation>
    </message>
    <message>
        <source>Replacement text.</source>
        <translation>Ersatztext.</translation>
    </message>
    <message>
        <source>Compare letter case when finding the text.</source>
        <translation>Beim Suchen des Texts Groß-/Kleinschreibung beachten.</translation>
    </message>
    <message>
        <source>Replace or remove every occurrence.</source>
        <translation>Jedes Vorkommen ersetzen oder entfernen.</translation>
    </message>
    <message>
        <source>First occurrence to replace (Start on Occurance).</source>
        <translation>Erstes zu ersetzendes Vorkommen (Ab Vorkommen).</translation>
    </message>
    <message>
        <source>Number of occurrences to replace (Occurance Count).</source>
        <translation>Anzahl der zu ersetzenden Vorkommen (Anzahl der Vorkommen).</translation>
    </message>
    <message>
        <source>Find is a regular expression; $0-$9 and ${name} in --with insert its groups, $$ a dollar.</source>
        <translation>--find ist ein regulärer Ausdruck; $0-$9 und ${name} in --with fügen seine Gruppen ein, $$ ein Dollarzeichen.</translation>
    </message>
    <message>
        <source>Unable to open.</source>
        <translation>Öffnen nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to show the properties.</source>
        <translation>Die Eigenschaften lassen sich nicht anzeigen.</translation>
    </message>
    <message>
        <source>Unable to show the containing folder.</source>
        <translation>Der übergeordnete Ordner lässt sich nicht anzeigen.</translation>
    </message>
    <message>
        <source>Unable to open the help file.</source>
        <translation>Die Hilfedatei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Unable to open the bug report form.</source>
        <translation>Das Formular für Fehlermeldungen lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Unable to open the support page.</source>
        <translation>Die Hilfeseite lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>Die Datei </translation>
    </message>
    <message>
        <source> is neither beside the program nor in its data folder; the installation is incomplete.</source>
        <translation> liegt weder neben dem Programm noch in seinem Datenordner; die Installation ist unvollständig.</translation>
    </message>
    <message>
        <source> folder(s) found</source>
        <translation> Ordner gefunden</translation>
    </message>
    <message>
        <source> file(s) found</source>
        <translation> Datei(en) gefunden</translation>
    </message>
    <message>
        <source>No folder found</source>
        <translation>Kein Ordner gefunden</translation>
    </message>
    <message>
        <source>No file found</source>
        <translation>Keine Datei gefunden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Extension must be entered.</source>
        <translation>Die Erweiterung muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Upper Case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower Case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Proper Case</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <source>Insert String must be entered.</source>
        <translation>Der einzufügende Text muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Replace this text must be entered.</source>
        <translation>Der zu ersetzende Text muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Use the modification time</source>
        <translation>Die Änderungszeit verwenden</translation>
    </message>
    <message>
        <source>Leave unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Die Vorschau abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Minimum Numeric value must be entered.</source>
        <translation>Der kleinste numerische Wert muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Maximum Numeric value must be entered.</source>
        <translation>Der größte numerische Wert muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Minimum Alphabetic value must be entered.</source>
        <translation>Der kleinste alphabetische Wert muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Maximum Alphabetic value must be entered.</source>
        <translation>Der größte alphabetische Wert muss eingegeben werden.</translation>
    </message>
    <message>
        <source>The list of files has changed since the preview. Preview the new names again.</source>
        <translation>Die Liste der Dateien hat sich seit der Vorschau geändert. Bitte die Vorschau der neuen Namen wiederholen.</translation>
    </message>
    <message>
        <source>Renaming Files...</source>
        <translation>Dateien werden umbenannt...</translation>
    </message>
    <message>
        <source>Unable to rename files.</source>
        <translation>Dateien lassen sich nicht umbenennen.</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>umbenannt</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>umbenannt</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>wiederhergestellt</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>wiederhergestellt</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>write</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>Nothing was undone: 1 item is not where the batch left it.</source>
        <translation>Nichts wurde rückgängig gemacht: 1 Eintrag ist nicht mehr dort, wo der Stapel ihn hinterlassen hat.</translation>
    </message>
    <message>
        <source>Nothing was undone: %1 items are not where the batch left them.</source>
        <translation>Nichts wurde rückgängig gemacht: %1 Einträge sind nicht mehr dort, wo der Stapel sie hinterlassen hat.</translation>
    </message>
    <message>
        <source> Undo the later batch %1 first.</source>
        <translation> Bitte zuerst den späteren Stapel %1 rückgängig machen.</translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Umbenennen nicht möglich.</translation>
    </message>
    <message>
        <source>No tag field has been changed, so there is nothing to write.</source>
        <translation>Kein Tag-Feld wurde geändert, es gibt also nichts zu schreiben.</translation>
    </message>
    <message>
        <source>Error occured while setting tag information.</source>
        <translation>Beim Schreiben der Tag-Angaben ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Undoing Rename Files...</source>
        <translation>Umbenennungen werden rückgängig gemacht...</translation>
    </message>
    <message>
        <source>No program of this desktop opened it. Open it by hand:</source>
        <translation>Kein Programm dieser Arbeitsumgebung hat es geöffnet. Bitte von Hand öffnen:</translation>
    </message>
    <message>
        <source>folder(s)</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>file(s)</source>
        <translation>Datei(en)</translation>
    </message>
    <message>
        <source>%1 %2 %3 successfully.</source>
        <translation>%1 %2 erfolgreich %3.</translation>
    </message>
    <message>
        <source> Unable to %3 %1 %2</source>
        <translation> %1 %2 konnten nicht %3 werden</translation>
    </message>
    <message>
        <source>%1 %2 restored.</source>
        <translation>%1 %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source> Unable to restore %1 %2</source>
        <translation> %1 %2 konnten nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>New File Name</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Inset</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <source>Flat Horizontal</source>
        <translation>Flach waagerecht</translation>
    </message>
    <message>
        <source>Inset Horizontal</source>
        <translation>Vertieft waagerecht</translation>
    </message>
    <message>
        <source>Raised Horizontal</source>
        <translation>Erhaben waagerecht</translation>
    </message>
    <message>
        <source>Flat Vertical</source>
        <translation>Flach senkrecht</translation>
    </message>
    <message>
        <source>Inset Vertical</source>
        <translation>Vertieft senkrecht</translation>
    </message>
    <message>
        <source>Raised Vertical</source>
        <translation>Erhaben senkrecht</translation>
    </message>
    <message>
        <source>Type the path of a folder to list.</source>
        <translation>Den Pfad eines aufzulistenden Ordners eingeben.</translation>
    </message>
    <message>
        <source>: Permission denied</source>
        <translation>: Zugriff verweigert</translation>
    </message>
    <message>
        <source>: No such folder</source>
        <translation>: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>: Not a folder</source>
        <translation>: Kein Ordner</translation>
    </message>
    <message>
        <source>ID3 Mask String must be entered.</source>
        <translation>Die ID3-Maske muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Prefix or Suffix string must be entered.</source>
        <translation>Präfix oder Suffix muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Generating Preview...</source>
        <translation>Vorschau wird erstellt...</translation>
    </message>
    <message>
        <source>Unable to generate new file name.</source>
        <translation>Der neue Dateiname lässt sich nicht bilden.</translation>
    </message>
    <message>
        <source>Undoing Set Tag information...</source>
        <translation>Tag-Angaben werden zurückgesetzt...</translation>
    </message>
    <message>
        <source>Error occured while reading setting parameters.</source>
        <translation>Beim Lesen der Einstellungen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to save settings.</source>
        <translation>Die Einstellungen lassen sich nicht speichern.</translation>
    </message>
    <message>
        <source>Setting Tag information...</source>
        <translation>Tag-Angaben werden geschrieben...</translation>
    </message>
    <message>
        <source>Set Tag information done.</source>
        <translation>Tag-Angaben geschrieben.</translation>
    </message>
    <message>
        <source>Set Tag information with error.</source>
        <translation>Tag-Angaben mit Fehler geschrieben.</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>no capture time</source>
        <translation>keine Aufnahmezeit</translation>
    </message>
    <message>
        <source>no tag values</source>
        <translation>keine Tag-Werte</translation>
    </message>
    <message>
        <source>only separators</source>
        <translation>nur Trennzeichen</translation>
    </message>
    <message>
        <source>%1: the name is left unchanged.</source>
        <translation>%1: Der Name bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 left unchanged: %2</source>
        <translation>%1 unverändert gelassen: %2</translation>
    </message>
    <message>
        <source>%1 named from other data: %2</source>
        <translation>%1 aus anderen Daten benannt: %2</translation>
    </message>
    <message>
        <source> %1 file(s) already have their new names.</source>
        <translation> %1 Datei(en) tragen bereits ihren neuen Namen.</translation>
    </message>
    <message>
        <source>Rename Log</source>
        <translation>Umbenennungsprotokoll</translation>
    </message>
    <message>
        <source>Steps (%1)</source>
        <translation>Schritte (%1)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>%1: the name is made from the modification time.</source>
        <translation>%1: Der Name wird aus der Änderungszeit gebildet.</translation>
    </message>
    <message>
        <source>%1: one step left the name as it was.</source>
        <translation>%1: Ein Schritt hat den Namen gelassen, wie er war.</translation>
    </message>
    <message>
        <source>The new name starts with &quot;.&quot;: the item will be hidden.</source>
        <translation>Der neue Name beginnt mit „.“: Der Eintrag wird versteckt.</translation>
    </message>
    <message>
        <source>Row %1 gets the same new name.</source>
        <translation>Zeile %1 erhält denselben neuen Namen.</translation>
    </message>
    <message>
        <source>Row %1 gets the same new name in another letter case, which this folder does not tell apart.</source>
        <translation>Zeile %1 erhält denselben neuen Namen in anderer Groß-/Kleinschreibung, die dieser Ordner nicht unterscheidet.</translation>
    </message>
    <message>
        <source>Row %1 keeps this name.</source>
        <translation>Zeile %1 behält diesen Namen.</translation>
    </message>
    <message>
        <source>An item of this name already exists in the folder, which does not tell letter case apart.</source>
        <translation>Ein Eintrag dieses Namens ist im Ordner schon vorhanden, der Groß-/Kleinschreibung nicht unterscheidet.</translation>
    </message>
    <message>
        <source>An item of this name already exists in the folder.</source>
        <translation>Ein Eintrag dieses Namens ist im Ordner schon vorhanden.</translation>
    </message>
    <message>
        <source>Row %1 cannot be renamed, so this name stays taken.</source>
        <translation>Zeile %1 kann nicht umbenannt werden, daher bleibt dieser Name belegt.</translation>
    </message>
    <message>
        <source>The batch %1 cannot be read: %2</source>
        <translation>Der Stapel %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>row %1: %2 -&gt; %3: %4</source>
        <translation>Zeile %1: %2 -&gt; %3: %4</translation>
    </message>
</context>
<context>
    <name>corvane-cli</name>
    <message>
        <source>Usage:
  corvane-cli list    [LISTING] [--json] (DIR | --files-from FILE)
  corvane-cli preview [LISTING] METHOD [--json] (DIR | --files-from FILE)
  corvane-cli apply   [LISTING] METHOD [--json] [--journal FILE [--force]] [--no-history]
                      (DIR | --files-from FILE)
  corvane-cli undo    [JOURNAL | --batch ID] [--json]
  corvane-cli history [--json] [--limit N]
  corvane-cli tags show [--json] FILE...
  corvane-cli tags set (--id3v1 | --id3v2) [--title T] [--artist A] [--album B] [--year Y]
                       [--genre N] [--comment C] [--track N] [--no-history] FILE...
  corvane-cli completion (bash | zsh | fish)
  corvane-cli --help | --version

LISTING: --folders, --recurse, --hidden, --filter TEXT, --sort COLUMN[:desc], --rows LIST
(counted after --sort); --files-from FILE or --files-from-lines FILE (&quot;-&quot;: standard input)
instead of DIR.

METHOD: --method NAME [METHOD OPTIONS], and &quot;--then --method NAME [METHOD OPTIONS]&quot; for each
further step: every step works on the names the step before made, and the batch is checked,
applied, logged and undone as one.

Every command accepts --settings FILE. &quot;corvane-cli COMMAND --help&quot; lists a command&apos;s options.
Exit status: 0 success; 1 the command ran but something failed (a rename, an undo, a tag file,
the output) or apply was interrupted; 2 bad usage, refused parameters or settings, or a folder
that cannot be listed.
</source>
        <translation>Aufruf:
  corvane-cli list    [AUFLISTUNG] [--json] (ORDNER | --files-from DATEI)
  corvane-cli preview [AUFLISTUNG] METHODE [--json] (ORDNER | --files-from DATEI)
  corvane-cli apply   [AUFLISTUNG] METHODE [--json] [--journal DATEI [--force]] [--no-history]
                      (ORDNER | --files-from DATEI)
  corvane-cli undo    [JOURNAL | --batch ID] [--json]
  corvane-cli history [--json] [--limit N]
  corvane-cli tags show [--json] DATEI...
  corvane-cli tags set (--id3v1 | --id3v2) [--title T] [--artist A] [--album B] [--year J]
                       [--genre N] [--comment K] [--track N] [--no-history] DATEI...
  corvane-cli completion (bash | zsh | fish)
  corvane-cli --help | --version

AUFLISTUNG: --folders, --recurse, --hidden, --filter TEXT, --sort SPALTE[:desc], --rows LISTE
(gezählt nach --sort); --files-from DATEI oder --files-from-lines DATEI (&quot;-&quot;: Standardeingabe)
statt ORDNER.

METHODE: --method NAME [METHODENOPTIONEN], und &quot;--then --method NAME [METHODENOPTIONEN]&quot; für
jeden weiteren Schritt: jeder Schritt arbeitet mit den Namen, die der vorige gebildet hat, und
der Stapel wird als Ganzes geprüft, angewendet, protokolliert und rückgängig gemacht.

Jeder Befehl nimmt --settings DATEI an. &quot;corvane-cli BEFEHL --help&quot; listet die Optionen eines
Befehls auf.
Rückgabewert: 0 Erfolg; 1 der Befehl lief, aber etwas schlug fehl (eine Umbenennung, ein
Rückgängigmachen, eine Tag-Datei, die Ausgabe) oder apply wurde unterbrochen; 2 falscher Aufruf,
abgelehnte Parameter oder Einstellungen, oder ein Ordner, der sich nicht auflisten lässt.
</translation>
    </message>
</context>
<context>
    <name>corvane::AlphaNumericPage</name>
    <message>
        <source>Increment By</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Decrement By</source>
        <translation>Schrittweite abwärts</translation>
    </message>
</context>
<context>
    <name>corvane::ColumnListModel</name>
    <message>
        <source>Sr#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>Spaltenname</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
</context>
<context>
    <name>corvane::DatePage</name>
    <message>
        <source>Increment By</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Decrement By</source>
        <translation>Schrittweite abwärts</translation>
    </message>
</context>
<context>
    <name>corvane::PropertiesDialog</name>
    <message>
        <source>%1 Properties</source>
        <translation>Eigenschaften von %1</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dateiordner</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
</context>
<context>
    <name>corvane::StepsList</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Preview and Apply run the ticked steps in order, each on the names the step before made; with no step the current tab runs alone.</source>
        <translation>Vorschau und Anwenden führen die angehakten Schritte der Reihe nach aus, jeden auf den Namen, die der vorige Schritt gebildet hat; ohne Schritt läuft die aktuelle Registerkarte allein.</translation>
    </message>
    <message>
        <source>Add S&amp;tep</source>
        <translation>Schri&amp;tt hinzufügen</translation>
    </message>
    <message>
        <source>Adds the current tab&apos;s settings as the last step.</source>
        <translation>Fügt die Einstellungen der aktuellen Registerkarte als letzten Schritt hinzu.</translation>
    </message>
    <message>
        <source>Move Step Up</source>
        <translation>Schritt nach oben</translation>
    </message>
    <message>
        <source>Move Step Down</source>
        <translation>Schritt nach unten</translation>
    </message>
    <message>
        <source>Remove Step</source>
        <translation>Schritt entfernen</translation>
    </message>
</context>
<context>
    <name>corvane::dlgFromNames</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
</context>
<context>
    <name>corvane::dlgHistory</name>
    <message>
        <source>Rename History</source>
        <translation>Verlauf der Umbenennungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Method or Fields</source>
        <translation>Methode oder Felder</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the selected batch, for the items no newer batch changed</source>
        <translation>Den ausgewählten Stapel rückgängig machen, für die Einträge, die kein neuerer Stapel geändert hat</translation>
    </message>
    <message>
        <source>Undo (OK)</source>
        <translation>Rückgängig (OK)</translation>
    </message>
    <message>
        <source>Undo (Error)</source>
        <translation>Rückgängig (Fehler)</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>Umbenennung</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message>
        <source>partly undone</source>
        <translation>teilweise rückgängig gemacht</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
</context>
<context>
    <name>corvane::dlgPreferences</name>
    <message>
        <source>BackGround Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>JPEG Image (*.jpg);;Bitmap Image (*.bmp);;GIF Image (*.gif)</source>
        <translation>JPEG-Bild (*.jpg);;Bitmap-Bild (*.bmp);;GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <source>Select Startup Folder</source>
        <translation>Startordner wählen</translation>
    </message>
</context>
<context>
    <name>corvane::frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>corvane::frmMain</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Show Containing Folder</source>
        <translation>Übergeordneten Ordner anzeigen</translation>
    </message>
    <message>
        <source>Open Recipe...</source>
        <translation>Rezept öffnen...</translation>
    </message>
    <message>
        <source>Save Recipe...</source>
        <translation>Rezept speichern...</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Rename &amp;History...</source>
        <translation>&amp;Verlauf der Umbenennungen...</translation>
    </message>
    <message>
        <source>View Last Rename Log</source>
        <translation>Letztes Umbenennungsprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voreinstellungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Internet Support Page</source>
        <translation>Hilfeseite im Internet</translation>
    </message>
    <message>
        <source>Report Corvane bug</source>
        <translation>Fehler in Corvane melden</translation>
    </message>
    <message>
        <source>Corvane Help</source>
        <translation>Corvane-Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>(none saved)</source>
        <translation>(keines gespeichert)</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Rezept öffnen</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Rezept speichern</translation>
    </message>
    <message>
        <source>Load Names</source>
        <translation>Namen laden</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>corvane::frmSplash</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>dlgFromNames</name>
    <message>
        <source>Tags from File Names</source>
        <translation>Tags aus Dateinamen</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maske</translation>
    </message>
    <message>
        <source>The file names as the mask&apos;s fields make them, such as &lt;ID3!Track&gt; - &lt;ID3!Title&gt;</source>
        <translation>Die Dateinamen, wie die Felder der Maske sie bilden, etwa &lt;ID3!Track&gt; - &lt;ID3!Title&gt;</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Write into</source>
        <translation>Schreiben in</translation>
    </message>
    <message>
        <source>ID3V1</source>
        <translation>ID3V1</translation>
    </message>
    <message>
        <source>ID3V2</source>
        <translation>ID3V2</translation>
    </message>
    <message>
        <source>ID3V1 + ID3V2</source>
        <translation>ID3V1 + ID3V2</translation>
    </message>
    <message>
        <source>&amp;Set Tag</source>
        <translation>Tag &amp;setzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgMaskEditor</name>
    <message>
        <source>ID3 Mask Editor</source>
        <translation>ID3-Masken-Editor</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>ID3V1</source>
        <translation>ID3V1</translation>
    </message>
    <message>
        <source>ID3V2</source>
        <translation>ID3V2</translation>
    </message>
    <message>
        <source>ID3V2, else ID3V1</source>
        <translation>ID3V2, sonst ID3V1</translation>
    </message>
    <message>
        <source>The field of the ID3V2 tag, or of the ID3V1 tag where the file&apos;s ID3V2 tag lacks it</source>
        <translation>Das Feld des ID3V2-Tags, oder des ID3V1-Tags, wo es dem ID3V2-Tag der Datei fehlt</translation>
    </message>
    <message>
        <source>Saperator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Rastereinstellungen</translation>
    </message>
    <message>
        <source>BackGround Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the background picture</source>
        <translation>Das Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Rasterlinien anzeigen</translation>
    </message>
    <message>
        <source>Fore Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Choose the Fore Color</source>
        <translation>Die Textfarbe wählen</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose the Back Color</source>
        <translation>Die Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Fore Color Selection</source>
        <translation>Textfarbe der Auswahl</translation>
    </message>
    <message>
        <source>Choose the Fore Color Selection</source>
        <translation>Die Textfarbe der Auswahl wählen</translation>
    </message>
    <message>
        <source>Back Color Selection</source>
        <translation>Hintergrundfarbe der Auswahl</translation>
    </message>
    <message>
        <source>Choose the Back Color Selection</source>
        <translation>Die Hintergrundfarbe der Auswahl wählen</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Choose the Line Color</source>
        <translation>Die Linienfarbe wählen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Startup Folder</source>
        <translation>Startordner</translation>
    </message>
    <message>
        <source>Choose the startup folder</source>
        <translation>Den Startordner wählen</translation>
    </message>
    <message>
        <source>Export Location</source>
        <translation>Exportort</translation>
    </message>
    <message>
        <source>Choose the export location</source>
        <translation>Den Exportort wählen</translation>
    </message>
    <message>
        <source>Show Rename Log</source>
        <translation>Umbenennungsprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Companion Extensions</source>
        <translation>Begleiterweiterungen</translation>
    </message>
    <message>
        <source>Files with these extensions follow a renamed file of their name, separated by &quot;,&quot;; jpg and jpeg follow only a raw file</source>
        <translation>Dateien mit diesen Erweiterungen folgen einer umbenannten Datei ihres Namens, getrennt durch &quot;,&quot;; jpg und jpeg folgen nur einer Rohdatei</translation>
    </message>
    <message>
        <source>Preview as you type</source>
        <translation>Vorschau beim Tippen</translation>
    </message>
    <message>
        <source>Column Settings</source>
        <translation>Spalteneinstellungen</translation>
    </message>
    <message>
        <source>Move the column up</source>
        <translation>Die Spalte nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the column down</source>
        <translation>Die Spalte nach unten verschieben</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>&amp;Set Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Alphabetic</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>dlgViewLog</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Renames many files or folders at once, and reads and writes the ID3 tags of MP3 files.</source>
        <translation>Benennt viele Dateien oder Ordner auf einmal um und liest und schreibt die ID3-Tags von MP3-Dateien.</translation>
    </message>
</context>
</TS>
