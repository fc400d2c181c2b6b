#pragma once
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"
#include "TBase.h"
#include "TNFETipos.h"

// The store of an invoice's document and event XML in NOTA_FISCAL_NFE: one row per
// invoice and kind (and per correction letter or delivery receipt for their events).
// Created under a TBase it works in that owner's transaction.
//
// The bytes are stored as they came and written back unchanged, so a signed document
// still verifies after the round trip. File names come from the key's digits and the
// kind's event code only, never from other text of the XML.
class TOtr_NotaFiscalNFEXML : public TBase {
public:
    explicit TOtr_NotaFiscalNFEXML(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalNFEXML() override;

    qint32 NotaFiscalId = 0;
    qint32 NotaFiscalCorrecaoID = 0;
    qint32 NotaFiscalCompEntID = 0;
    qint32 NotaFiscalNSUManDest = 0;
    QString XMLFile;
    QString XMLText;
    QString ChaveDeAcesso;
    QString Protocolo;
    TDateTime DataRecebimento = 0;
    TNFEStatus NFEStatus = NFeSt_Processando;
    TNFEParImpIndentAmbiente Ambiente = ParImpAmb_Producao;
    QString QrCode;
    TNFEXmlTipo XMLTipo = NfeXmlTp_EmissaoPropriaNormal;
    QString DadosAddContingencia;
    bool AtualizaFiscal = false;

    void LimparVariaveis();

    // Stores XMLFile's bytes (else XMLText) as the row of the invoice and kind: updates
    // the row found (pID receives its ID) or inserts one with pID, or a new
    // GEN_NOTA_FISCAL_NFE value when pID is 0. The fields are cleared in every case.
    bool FileToDB();
    bool FileToDB(qint32 &pID);

    // Writes the newest row of the invoice (of pXMLTipo; kNFEXmlTipoQualquer for any)
    // into pPasta (empty: the company's repository folder, else the user's documents),
    // fills the fields and leaves the path in XMLFile. False without a row.
    bool DBToFile(const QString &pPasta = QString(), int pXMLTipo = kNFEXmlTipoQualquer);

    // The stored bytes of the newest row of the invoice and kind; empty without one.
    QByteArray LerXML(int pXMLTipo = kNFEXmlTipoQualquer);

    // The file name a row of that key and kind is written under.
    static QString NomeArquivo(const QString &pChave, int pXMLTipo);
    // The default folder of DBToFile for the invoice and kind.
    QString PastaPadrao(int pXMLTipo);
};
