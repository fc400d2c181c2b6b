#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "DateUtils.h"

class TMov_NotaFiscal;

// What the invoice screen asks of the emission folder, which sits above the invoices: the
// emission screens install it at start. Unset (the invoice tests without emission), the
// screen keeps its issue and print rows hidden.
class TPortaEmissaoNotaFiscal {
public:
    // The first issue of an invoice under the progress window; raises what the issue raised.
    std::function<void(qint32 pNotaId)> Emitir;
    // The document of an issued invoice again: on pImpressora without a dialog, else in the viewer.
    std::function<void(qint32 pNotaId, const QString &pImpressora)> Reimprimir;
    // The DANFE of an invoice waiting to be issued, in the viewer.
    std::function<void(qint32 pNotaId)> PreVisualizarDanfe;
    // The DANFE of a supplier's document from its stored XML.
    std::function<void(qint32 pNotaId)> ImprimirTerceiros;
    // The key, protocol and time of a supplier's document typed in, modally.
    std::function<void(TMov_NotaFiscal *pNota)> DigitarChave;
    // A supplier's authorised XML file stored with the invoice.
    std::function<void(qint32 pNotaId, const QString &pArquivo)> ImportarXML;
    // The supplier's document kept without XML, deleted; false when the invoice has none.
    std::function<bool(qint32 pNotaId)> ApagarXMLTerceiros;

    // Number, series and issue time of a stored authorised document (its XML); false when
    // the text holds no document.
    struct TIdentificacao {
        qint32 Numero = 0;
        QString Serie;
        TDateTime Emissao = 0;
    };
    std::function<bool(const QByteArray &pXml, TIdentificacao &pIdentificacao)> LerIdentificacao;

    // "NFE Pré-Gerar Xml": the XML of an invoice not issued yet, written to a folder and sent by
    // e-mail, filled by the pre-invoice generation when it is installed. Folder and address
    // asked of the operator (the address proposed); false when cancelled.
    std::function<bool(QString &pPasta, QString &pEmail)> PerguntarPastaEmail;
    // The file written in pPasta (its name in pArquivo); false when nothing was written.
    std::function<bool(qint32 pNotaId, const QString &pPasta, QString &pArquivo)> PreGerarXml;
    std::function<void(qint32 pNotaId, const QString &pPasta, const QString &pArquivo, const QString &pEmail)>
        PreEnviarEmail;
    bool PreGeracaoPreenchida() const { return PerguntarPastaEmail && PreGerarXml && PreEnviarEmail; }

    // The cancellation screens opened on an invoice: the list holding it ticked, and the
    // cancellation of an NFC-e by substitution.
    std::function<void(qint32 pNotaId, int pModelo)> AbrirCancelamento;
    std::function<void(qint32 pNotaId)> AbrirCancelamentoSubstituicao;

    bool Preenchida() const { return Emitir && Reimprimir && PreVisualizarDanfe; }
    static TPortaEmissaoNotaFiscal &Instancia();
};

// The invoice screen's rules before it issues or prints a fiscal document. Each refusal
// raises TExceptionValidacao with the system's message.
class TOtr_NotaFiscalEmissaoRegras {
public:
    // The anonymous consumer (the default customer) only takes consumer documents.
    static void VerificarConsumidor(qint32 pCadastro, int pModelo);
    // The same for a stored invoice, read by its ID.
    static void VerificarConsumidorDaNota(qint32 pNotaId);
    // "Gerar/Imprimir NFE" of an own invoice: the model and the voided NFC-e.
    static void VerificarGerarImprimir(int pModelo, int pStatus);
    // "Pre-Visualizar DANFE": an NF-e waiting to be issued.
    static void VerificarPreVisualizar(int pModelo, int pStatus);
    // The ID of the invoice's first stored document row; 0 without one.
    static qint32 PrimeiroDocumento(qint32 pNotaId);
    // The list's receipt reprint: whether the CF-e SAT or NFC-e is printed (an NFC-e without
    // a stored document is not); refuses a SAT receipt neither issued nor cancelled and a
    // voided NFC-e.
    static bool ReimprimirCupom(qint32 pNotaId, int pModelo, int pStatus);
    static bool ReimprimirCupom(qint32 pNotaId);
    // Whether the invoice keeps a supplier's document without XML (the manual key entry).
    static bool TemDocumentoDeTerceiros(qint32 pNotaId);
    // The e-mail address of the party, empty without one.
    static QString EmailDoCadastro(qint32 pCadastro);
    // "Cancelamento" of the invoice screen: an own printed NF-e or NFC-e with its authorised
    // document stored. The substitution also needs it to be an NFC-e.
    static bool PodeCancelar(qint32 pNotaId);
    static bool PodeCancelarSubstituicao(qint32 pNotaId);
    // The invoice's company; 0 when the invoice is not found.
    static qint32 EmpresaDaNota(qint32 pNotaId);
    // The stored XML of a supplier's invoice must be there to print it.
    static void VerificarXmlTerceiros(qint32 pNotaId);
    // A failed issue marks the billing step of the invoice's order (not a purchase return)
    // in error.
    static void MarcarFaturamentoEmErro(qint32 pPedidoId);
};
