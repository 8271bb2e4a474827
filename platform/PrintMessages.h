// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the teacher is told about a page, in one place, so that every printout and every test
// say the same words.
namespace platform::printMessages {

// A printer's own failure, or a page the print service did not take whole.
inline QString printerProblem()
{
    return QStringLiteral("Problema di stampa nella stampante utilizzata.");
}

// Titles of the save dialog that offers the page as a PDF file instead.
inline QString noPrinterSaveTitle()
{
    return QStringLiteral("Nessuna stampante: salva la stampa in un file PDF");
}
inline QString serviceSilentSaveTitle()
{
    return QStringLiteral("Il servizio di stampa non risponde: salva la stampa in un file PDF");
}

// The queue took the page but will not print it until someone resumes it.
inline QString queuePaused(const QString &printer)
{
    return QStringLiteral("La stampante «%1» è in pausa: la pagina aspetta che la stampante riprenda.").arg(printer);
}

// The queue turns pages away.
inline QString queueNotAccepting(const QString &printer)
{
    return QStringLiteral("La stampante «%1» non accetta pagine: la pagina non è stata stampata.").arg(printer);
}

// A PDF that could not be saved; why is one of the reasons below, or the system's own words.
inline QString pdfNotWritten(const QString &file, const QString &why)
{
    return QStringLiteral("Il file «%1» non si può scrivere: %2.").arg(file, why);
}

inline QString reasonDiskFull() { return QStringLiteral("il disco è pieno"); }
inline QString reasonQuota() { return QStringLiteral("lo spazio concesso su questo disco è esaurito"); }
inline QString reasonTooLarge() { return QStringLiteral("il file è più grande di quanto questo disco permetta"); }
inline QString reasonReadOnly() { return QStringLiteral("il disco è di sola lettura"); }
inline QString reasonNoPermission() { return QStringLiteral("non si ha il permesso di scrivere in quella cartella"); }
inline QString reasonNoFolder() { return QStringLiteral("la cartella non esiste"); }
inline QString reasonDiskError() { return QStringLiteral("errore del disco"); }

// A name that is not, and cannot become, a regular file: nothing is written there.
inline QString reasonFolder() { return QStringLiteral("è una cartella, non un file"); }
inline QString reasonDevice() { return QStringLiteral("è un dispositivo, non un file"); }
inline QString reasonFifo() { return QStringLiteral("è una coda FIFO, non un file"); }
inline QString reasonSocket() { return QStringLiteral("è un socket, non un file"); }

} // namespace platform::printMessages
