#pragma once

// Opens a document's screen by its key from anywhere in the program, through
// the main window. Only the invoice has an effect; the others are kept for
// their callers and do nothing.
class TOtr_ShowManager {
public:
    TOtr_ShowManager() = delete;

    // The invoice screen (TfMov_NotaFiscal) as a tab, every open one loading the
    // invoice pNotaID (its GetNotaFiscal). EIntfCastError when the main form is
    // not a main window; TExceptionRecursoNaoDisponivel while the screen is not built.
    static void ShowNotaFiscal(int pNotaID);
    static void ShowPedido(int) {}
    static void ShowConta(int) {}
    static void ShowMinhaAgenda(int, int, bool) {}
};
