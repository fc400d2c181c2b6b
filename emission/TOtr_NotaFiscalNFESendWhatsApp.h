#pragma once
#include <QString>
#include <QtGlobal>

#include "TBase.h"
#include "mensagens/uT_WhatsApp.h"

class TAbsQuery;

// The consumer's WhatsApp notice of an issued NFC-e or SAT CF-e: the company's template with
// the document's {{COLUMN}} placeholders filled, {{LINK_PDF}} and {{LINK_XML}} replaced by the
// uploader's download links and {{LINK_CONSULTA}} by the public consultation page, sent through
// the vendor's gateway. An NF-e is never sent by WhatsApp.
class TOtr_NotaFiscalNFESendWhatsApp : public TBase {
public:
    explicit TOtr_NotaFiscalNFESendWhatsApp(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalNFESendWhatsApp() override;

    // Prepares the recipient and the message; an empty pWhatsApp takes the number typed on the
    // invoice. pMFE chooses the MF-e template for a CF-e. A second call replaces the first.
    void AddNota(qint32 pNotaID, const QString &pWhatsApp = QString(), bool pMFE = false);
    // Sends the prepared message through the company's gateway account, then Clear.
    void Enviar();
    void Clear();

    QString Destinatario() const { return FDestinatario; }
    QString Mensagem() const { return FMensagem; }

    // The template with the placeholders of pQuery's columns filled from its current row.
    QString SubstituirCampos(TAbsQuery &pQuery, const QString &pTemplate);

protected:
    qint32 FEmpresaID = 0;
    QString FDestinatario;
    QString FMensagem;

private:
    TWhatsAppWebService EnviarArquivo(const QString &pFileName);
    QString Link(const QString &pArquivo);
};
