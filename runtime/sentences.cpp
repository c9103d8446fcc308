/*
 * Turns a failed operation and its reason into the sentence shown to the user, in the user's
 * language where a translation is installed. The failure's operation text is the key into a
 * constant table, whose row holds one complete English sentence for each form of message. The
 * public functions share one path: find the row, pick the sentence for their form, translate it
 * and fill in the reason. An operation without a row still gets a message, built without the
 * translator here. The table is never written to, so the calls need no order.
 */
#include "runtime/sentences.h"

#include <QCoreApplication>

#include <iterator>

namespace runtime {

namespace {

// Each operation's failure said whole in each place the windows say it, the reason its only
// placeholder: a translation words the operation as its language needs (the verb, its object,
// the negation where they go), which no frame with the operation pasted in can.
struct Sentences
{
    // The lookup key, compared with the failure's operation and never translated or shown from
    // here. Rewording an operation where failures are made, but not here, raises no error: its
    // messages just fall back to the untranslated frames.
    const char *operation;
    const char *couldNot;
    const char *couldNotInParagraphs;
    const char *clearingStopped;
    // A fragment without a subject or a final full stop, unlike clearingStopped, which closes the
    // sentence after the reason.
    const char *failedStep;
};

// Rows are filled by position and each member is a plain string, so two sentences in the wrong
// order would still compile. QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for
// Qt's extraction tool, which is why each sentence is spelt out in full instead of being assembled
// from the operation.
constexpr Sentences sentences[] = {
    {"read folder", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not read folder: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not read folder.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not read folder: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "read folder: %1")},
    {"find folder", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not find folder: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not find folder.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not find folder: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "find folder: %1")},
    {"open folder", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not open folder: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not open folder.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not open folder: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "open folder: %1")},
    {"delete file", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not delete file: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not delete file.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not delete file: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "delete file: %1")},
    {"remove folder", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not remove folder: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not remove folder.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not remove folder: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "remove folder: %1")},
    {"read attributes", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not read attributes: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not read attributes.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not read attributes: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "read attributes: %1")},
    {"read a progress-bar property",
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not read a progress-bar property: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not read a progress-bar property.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not read a progress-bar property: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "read a progress-bar property: %1")},
    {"set the progress bar", QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set the progress bar: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set the progress bar.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not set the progress bar: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "set the progress bar: %1")},
    {"set the progress maximum",
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set the progress maximum: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set the progress maximum.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not set the progress maximum: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "set the progress maximum: %1")},
    {"set the progress value",
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set the progress value: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set the progress value.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not set the progress value: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "set the progress value: %1")},
    {"set a progress-bar property",
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set a progress-bar property: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not set a progress-bar property.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not set a progress-bar property: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "set a progress-bar property: %1")},
    {"advance the progress bar",
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not advance the progress bar: %1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "The program could not advance the progress bar.\n\n%1"),
     QT_TRANSLATE_NOOP("runtime::Failure", "Clearing stopped: the program could not advance the progress bar: %1."),
     QT_TRANSLATE_NOOP("runtime::Failure", "advance the progress bar: %1")},
};

// Returns a pointer into the static table, valid for the whole run, or null for an operation
// without a row; the callers test for null to choose their fallback.
const Sentences *sentencesOf(const QString &operation)
{
    // The match is exact and case-sensitive: "delete file" finds its row, "Delete file" does not.
    // A linear search is enough for so short a table.
    for (const Sentences &each : sentences) {
        if (operation == QLatin1String(each.operation))
            return &each;
    }
    return nullptr;
}

// Translates at the time of the call, so a translator installed later is respected. The context
// must stay the one the table's strings are marked with, or the lookup misses and the English text
// comes back. With the operation "delete file" and the reason "Permission denied", couldNot's
// sentence becomes "The program could not delete file: Permission denied".
QString said(const char *sentence, const Failure &failure)
{
    return QCoreApplication::translate("runtime::Failure", sentence).arg(failure.reason());
}

} // namespace

// An operation that is not the program's own (a test's) is said in the English frames.
QString couldNot(const Failure &failure)
{
    // The fallback passes both texts to one arg call, which replaces them together: a "%2" inside
    // the operation stays as it is and does not swallow the reason.
    const Sentences *own = sentencesOf(failure.operation);
    return own ? said(own->couldNot, failure)
               : QStringLiteral("The program could not %1: %2").arg(failure.operation, failure.reason());
}

// Same lookup as couldNot, but the reason stands in a paragraph of its own, after a blank line.
QString couldNotInParagraphs(const Failure &failure)
{
    const Sentences *own = sentencesOf(failure.operation);
    return own ? said(own->couldNotInParagraphs, failure)
               : QStringLiteral("The program could not %1.\n\n%2").arg(failure.operation, failure.reason());
}

// The full stop after the reason belongs to the sentence, in the table and in the fallback alike,
// so a reason that ends with its own would show two.
QString clearingStopped(const Failure &failure)
{
    const Sentences *own = sentencesOf(failure.operation);
    return own ? said(own->clearingStopped, failure)
               : QStringLiteral("Clearing stopped: the program could not %1: %2.")
                     .arg(failure.operation, failure.reason());
}

// The one form whose fallback is not a frame written here: an operation without a row is worded by
// the failure's own describe().
QString failedStep(const Failure &failure)
{
    const Sentences *own = sentencesOf(failure.operation);
    return own ? said(own->failedStep, failure) : failure.describe();
}

} // namespace runtime
