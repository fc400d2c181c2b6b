#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "TBase.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumEvento.h"

class TDOZuNFe;
class TOtr_NotaFiscalNFEXML;

// Sends one waiting correction letter to SEFAZ as the event 110110 and, once registered,
// stores the event as the invoice's XML row of kind 5 linked to the letter and sets the
// letter to sent, in one commit. When SEFAZ already holds the letter's sequence (573, an
// answer lost on an earlier send) the registered event is fetched by consulting the NF-e
// and stored instead, and the letter takes the text SEFAZ registered. After the commit the
// letter is mailed (when the e-mail sender is installed) and previewed.
class TOtr_NotaFiscalEletronicaCartaCorrecao : public TBase {
public:
    explicit TOtr_NotaFiscalEletronicaCartaCorrecao(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalEletronicaCartaCorrecao() override;

    // pModelo is the invoice's model; only the NF-e (24) takes letters. Failures before the
    // commit are raised and leave the database as it was.
    void Execute(qint32 pEmpresaID, qint32 pNotaCorrecaoID, TNotaFiscalModelo pModelo);

    TAbsProgressEvent OnProgress;
    TDOZuNFe *DoZuNFE() const { return FDoZuNFE.get(); }

    // The letter's e-mail to the customer, installed by the e-mail folder; unset, no
    // e-mail goes. What it raises becomes a warning: the letter stays sent.
    using TEnviarEmail = std::function<void(qint32 pNotaCorrecaoID)>;
    static TEnviarEmail &EnviarEmail();
    // The preview after the send; by default the letter's print in the report viewer.
    using TVisualizar = std::function<void(qint32 pNotaCorrecaoID)>;
    static TVisualizar &Visualizar();

private:
    void StatusChange();

    std::unique_ptr<TDOZuNFe> FDoZuNFE;
    TOtr_NotaFiscalNFEXML *FNfeToDB = nullptr;
};
