#pragma once
#include <atomic>
#include <memory>

#include "reports/TRelDocumento.h"

class TRelatorio;

// Runs a report: opens its data, then lays out its pages into a document of
// display lists, apart from any drawing, so both steps may run on a worker
// thread while the GUI thread draws the pages already published.
//
// Pages come out in two passes: the first lays every page out and publishes
// it as soon as it is complete (a page is never changed after that); texts
// showing the page count carry a mark that the second pass, once the count
// is known, turns into the number wherever the page is drawn or exported.
class TRelGerador {
public:
    explicit TRelGerador(TRelatorio &pRelatorio);
    ~TRelGerador();
    TRelGerador(const TRelGerador &) = delete;
    TRelGerador &operator=(const TRelGerador &) = delete;

    // Runs each data view (its pre-statement block first) and each query handed
    // in, in the report's transaction or a read-only one of its own per
    // connection, into the pipelines' tables. Parameters reach the statements
    // bound by name (":NOME"), never pasted into their text.
    void AbrirDados();
    // Lays the pages out (opening the data first when AbrirDados was not
    // called) and returns the document, also when cancelled. Errors of the
    // layout or the data propagate, and the document ends with the error.
    std::shared_ptr<TRelDocumento> Gerar();
    // From any thread: the run stops before the next row or page.
    void Cancelar() { FCancelar.store(true); }
    // The document being generated, for a viewer that shows pages as they come.
    std::shared_ptr<TRelDocumento> Documento() const { return FDocumento; }

private:
    TRelatorio &FRelatorio;
    std::shared_ptr<TRelDocumento> FDocumento;
    std::atomic<bool> FCancelar{false};
    bool FDadosAbertos = false;
};
