// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoPage.h"

namespace info {

namespace {

// Builds the information page as one rich-text string, appended section by section in reading
// order. Fixed Italian prose goes in as ready markup, while the catalogue's texts, the version and
// the cells of the key table are escaped first, so they show as plain characters. The program
// table follows the catalogue passed in, and the key table is made row by row through a small
// helper. Each table is opened in one append and closed in a later one, so sections cannot be
// moved without their closing tags.
QString row(const QString &first, const QString &second)
{
    // Giving both texts to one arg() call fills the markers in a single pass. With two chained
    // calls, a %2 inside the first text would be taken for a marker and replaced by the second.
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(first.toHtmlEscaped(), second.toHtmlEscaped());
}

} // namespace

QString informationPage(const std::vector<suite::CatalogueEntry> &programs, const QString &version)
{
    QString page = QStringLiteral(
        "<h2>Aritmetica a scuola</h2>"
        "<p>Programmi per esercitarsi nelle quattro operazioni alla scuola primaria: con gli "
        "<i>esercizi</i> l'alunno calcola sullo schermo, con le <i>schede</i> l'insegnante prepara e "
        "stampa schede di esercizi.</p>"
        "<h3>I programmi</h3>"
        "<table cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th align=\"left\">Nel menu</th><th align=\"left\">Che cosa si esercita</th>"
        "<th align=\"left\">Programma</th></tr>");
    // Rows keep the catalogue's order, and the cells must stay in the order of the three headings
    // above: menu name, comment, program. An empty catalogue leaves a table with its headings
    // only.
    for (const suite::CatalogueEntry &program : programs)
        page += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td><tt>%3</tt></td></tr>")
                    .arg(program.menuName.toHtmlEscaped(), program.comment.toHtmlEscaped(),
                         program.program.toHtmlEscaped());
    page += QStringLiteral("</table>");

    // The counts in this list, ten operations to an exercise and four exercises to a series, are
    // typed into the text and not read from the programs, so a change of those numbers has to be
    // repeated here.
    page += QStringLiteral(
        "<h3>Come lavora l'alunno</h3>"
        "<ol>"
        "<li>Nell'elenco della finestra iniziale sceglie il tipo di esercizio: il risultato, il termine "
        "mancante, oppure l'uno o l'altro a caso.</li>"
        "<li>Preme il pulsante con i numeri con cui vuole lavorare.</li>"
        "<li>Scrive il numero che manca e preme Invio (o il pulsante Verifica): il programma dice se la "
        "risposta è esatta o errata, aggiunge una stella e mostra i secondi impiegati.</li>"
        "<li>Preme di nuovo Invio per la nuova operazione. Dieci operazioni fanno un esercizio, quattro "
        "esercizi una serie.</li>"
        "<li>Alla fine di un esercizio il pulsante dei risultati mostra l'elenco delle operazioni con i "
        "tempi; chiudendolo, o tornando alla finestra degli esercizi, comincia una nuova serie.</li>"
        "</ol>");

    // The sheet sizes offered here, 4, 8 or 12 exercises of 5 or 10 operations, are fixed text
    // too.
    page += QStringLiteral(
        "<h3>Come stampa l'insegnante</h3>"
        "<p><b>Una scheda</b> (i programmi «schede»): scelti il tipo di esercizio e i numeri, nella "
        "finestra della scheda si decide quanti esercizi (4, 8 o 12) e quante operazioni per esercizio "
        "(5 o 10); si guarda la versione per gli alunni, con i numeri mancanti a puntini, o quella per "
        "gli insegnanti, con le risposte tra parentesi, e si preme il pulsante di stampa della versione "
        "voluta.</p>"
        "<p><b>Una pagina di risultati</b> (i programmi «esercizi»): alla fine di un esercizio si apre "
        "l'elenco delle operazioni con il pulsante dei risultati e si preme il suo pulsante di "
        "stampa.</p>"
        "<p>La pagina va alla stampante predefinita del computer. Se non c'è nessuna stampante, il "
        "programma propone di salvarla come file PDF.</p>");

    // This table stays open through all the row() calls and is closed by the append that follows
    // the last of them; a new key goes in between.
    page += QStringLiteral("<h3>Tasti</h3><table cellspacing=\"0\" cellpadding=\"3\">");
    page += row(QStringLiteral("0 … 9"), QStringLiteral("scrivono la risposta"));
    page += row(QStringLiteral("Backspace"), QStringLiteral("cancella l'ultima cifra"));
    page += row(QStringLiteral("Invio"),
                QStringLiteral("verifica la risposta; premuto di nuovo, passa all'operazione o all'esercizio seguente"));
    page += row(QStringLiteral("Tab, Maiusc+Tab"), QStringLiteral("passano da un pulsante all'altro"));
    page += row(QStringLiteral("Spazio"), QStringLiteral("preme il pulsante scelto"));
    page += row(QStringLiteral("Frecce su e giù"), QStringLiteral("cambiano il tipo di esercizio nell'elenco"));
    page += row(QStringLiteral("Alt+F4"), QStringLiteral("chiude la finestra"));
    page += QStringLiteral("</table><p>Nella casella della risposta ogni altro tasto dà un segnale "
                           "acustico e non viene scritto.</p>");

    // arg() acts on this literal before the result is appended, so a percent sign in the earlier
    // sections, for instance in a program's comment, is not searched for markers. Within this
    // literal, a percent sign followed by a digit would count as one.
    page += QStringLiteral(
                "<h3>Versione e licenza</h3>"
                "<p>Aritmetica a scuola, versione %1.</p>"
                "<p>Questi programmi sono software libero: si possono ridistribuire e modificare secondo i "
                "termini della GNU General Public License pubblicata dalla Free Software Foundation, nella "
                "versione 3 della licenza o (a scelta) in una qualsiasi versione successiva "
                "(GPL-3.0-or-later). Sono distribuiti nella speranza che siano utili, ma SENZA ALCUNA "
                "GARANZIA, neppure quella implicita di COMMERCIABILITÀ o di IDONEITÀ A UNO SCOPO "
                "PARTICOLARE. Il testo della licenza è nel file LICENSE dei sorgenti e, su Debian, in "
                "/usr/share/common-licenses/GPL-3; si trova anche su "
                "https://www.gnu.org/licenses/gpl-3.0.html.</p>")
                .arg(version.toHtmlEscaped());
    return page;
}

} // namespace info
