#pragma once
#include <QString>
#include <functional>

// The question and message port of the layers without widgets: a rule that must
// ask the operator or tell him something goes through here. The interface
// framework installs its dialogs at start; without them (tests of the logic,
// background work) a question gets its safe answer, pPadrao, and a notice or an
// error box is dropped.
class TPortaMensagem {
public:
    using TPerguntar = std::function<bool(const QString &pTexto, bool pPadrao)>;
    using TAvisar = std::function<void(const QString &pTexto)>;
    using TErro = std::function<void(const QString &pTexto, const QString &pTitulo)>;
    using TAvisoCadastro = std::function<void(const QString &pAviso, int pSegundos)>;
    using TDigitar = std::function<bool(const QString &pTitulo, const QString &pPrompt, QString &pValor)>;
    using TToast = std::function<void(const QString &pTexto)>;

    TPortaMensagem() = delete;

    static void SetPerguntar(TPerguntar pPerguntar);
    static void SetAvisar(TAvisar pAvisar);
    static void SetErro(TErro pErro);
    static void SetAvisoCadastro(TAvisoCadastro pAviso);
    static void SetDigitar(TDigitar pDigitar);
    static void SetToast(TToast pToast);
    // The operator's yes or no; pPadrao is the answer of Enter, and the answer
    // when nobody can be asked.
    static bool Perguntar(const QString &pTexto, bool pPadrao = false);
    // A warning box ("Aviso").
    static void Avisar(const QString &pTexto);
    // An error box with its own title, for a failure the operator must read.
    static void Erro(const QString &pTexto, const QString &pTitulo);
    // The notice stored for a party, held in front of the operator for
    // pSegundos before it can be confirmed.
    static void AvisoCadastro(const QString &pAviso, int pSegundos);
    // One text typed by the operator into pValor; false when he cancels, and
    // when nobody can be asked (pValor then stays as it was).
    static bool Digitar(const QString &pTitulo, const QString &pPrompt, QString &pValor);
    // A notice that shows for a moment and asks nothing.
    static void Toast(const QString &pTexto);
};
