#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "TBase.h"

class TAbsQuery;
// The e-mail core's records stay out of this header: its recipient list type shares its name
// with the NF-e event's recipient, and callers include both.
struct TMensagem;
struct TEMailConfig;

// A queued message as callers and tests read it.
struct TMensagemVista {
    QStringList Para, Copia, CopiaOculta, ResponderPara, Anexos;
    QString Assunto, Corpo;
};
QList<TMensagemVista> VistaMensagens(const std::vector<TMensagem> &pMensagens);

// The e-mail of issued fiscal documents (NF-e, NFC-e and SAT CF-e): recipients from the
// invoice's parties, the subject and body (or the company's template), the printable
// document as PDF and every XML stored for the invoice, handed to the background sender.
// In batch mode every file of every document goes into one zip archive, sent as one message
// to the first document's recipients. The files stay on disk: the sender reads them later.
class TOtr_NotaFiscalNFESendEmail : public TBase {
public:
    explicit TOtr_NotaFiscalNFESendEmail(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalNFESendEmail() override;

    bool FAnexaBoletos = true;
    bool FEnviarCliente = true;
    bool FEnviarTransp = true;
    bool FEnviarZIP = false;
    qint32 FZipAux = 0;
    QString FZipFileName;

    // Queues the e-mail of one invoice; a blank pDestinatarioEMail means the invoice's own
    // recipients. An invoice that does not exist or is no NF-e, NFC-e or CF-e is ignored.
    void AddNFE(qint32 pNotaID, const QString &pDestinatarioEMail = QString());
    // Hands the queued messages to the background sender, then Clear (also when it raises).
    void Enviar();
    // An account to send through: the document kind's own, or the installation's default.
    bool TemConta() const;
    void Clear();

    QList<TMensagemVista> Mensagens() const { return VistaMensagens(FMensagens); }
    qint32 MailID() const { return FMailID; }
    qint32 EmpresaID() const { return FEmpresaID; }

    // True when the address stands for "no e-mail": lower-cased, trimmed and without accents it
    // equals one of the two placeholder addresses of the settings.
    static bool EmailFicticio(const QString &pEmail);
    // The vendor's web address of the messages' footer (a setting).
    static QString SiteFornecedor();

    // The invoice's boletos as one PDF, installed by the boleto batches; unset or empty: none.
    using TGerarBoletos = std::function<QString(qint32 pNotaID, TAbsTransaction *pTransaction)>;
    static TGerarBoletos &GerarBoletos();
    // Replaces the background hand-over (tests of what would be sent); unset: the e-mail core.
    using TEnviarMensagens = std::function<void(const TEMailConfig &pConfig, const std::vector<TMensagem> &pMensagens)>;
    static TEnviarMensagens &EnviarMensagens();

    static constexpr const char *kNotaNaoEncontrada = "Nota não encontrada para envio da NFE por e-mail!";
    static constexpr const char *kEmpresasDiferentes =
        "Não é possivel enviar, via e-mail, notas de diferentes empresa em um unico lote!";
    static constexpr const char *kDestinatarioInvalido = "O E-Mail do destinatário não é valido!";

protected:
    std::vector<TMensagem> FMensagens;
    qint32 FEmpresaID = 0;
    QString FEmpresaNome;
    qint32 FMailID = 0;

private:
    QString GerarDocumento(TAbsQuery &pQuery, qint32 pNotaID, int pModelo);
    void Anexar(TMensagem &pMensagem, const QString &pArquivo);
};
