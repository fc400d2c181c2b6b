#pragma once
#include <QString>
#include <QStringList>

#include "Currency.h"
#include "DOZuXmlReader.h"
#include "DateUtils.h"
#include "TNFe.h"

// Reads the XML of one NF-e or NFC-e, bare ("NFe") or processed ("nfeProc"/"procNFe", with its
// protocol), layouts 2.00 to 4.00, into a TNFe it does not own. It only fills the model: no
// schema, signature or totals check. Every failure is an exception; what was read before it
// stays in the document.
//
// Decisions kept on purpose:
// - Each LerXml starts from an empty document once the text has parsed: a second text
//   replaces the first, it never merges items, references or payments into it.
// - An environment ("tpAmb") other than 1 or 2, absent included, is an error: a document of
//   unknown environment is never taken for a production one.
// - The fuel's mixed-gas share is read from "pMixGN", the element the layout and our writer use.
class TNFeXmlReader : public TDOZuXmlReader {
public:
    explicit TNFeXmlReader(TNFe *AOwner);
    ~TNFeXmlReader() override;

    TNFe *NFe() const { return FNFe; }
    bool LerXml() override;

    // The NFe element this reader reads in a parsed document: the root itself, or the first
    // NFe element child of an nfeProc/procNFe root. The signature and schema checks take the
    // element from here too, so what is checked is what is read.
    static const TDOZuXmlNode *NoNFe(const TDOZuXmlNode *ARaiz);

    // What the last reading found doubtful but read as it stood: a key in the Id that is no
    // valid key, or that disagrees with the fields it is made of, or a cDV other than its digit.
    // The document keeps the Id it came with either way.
    const QStringList &ListaDeAlertas() const { return FAlertas; }

    // "<key>-nfe.xml" for the document read. The key comes from outside, so it must be a valid
    // access key of 44 letters and digits before it goes near a file name.
    QString NomeArquivo() const;

private:
    // Reading rules shared by the group readers.
    static TDOZuXmlNode *Filho(const TDOZuXmlNode *ANo, const QString &ANome);
    static TDOZuXmlNodeArray Filhos(const TDOZuXmlNode *ANo, const QString &ANome);
    QString Texto(const TDOZuXmlNode *ANo, const QString &ANome);
    QString TextoDe(const TDOZuXmlNode *ANo);
    int Inteiro(const TDOZuXmlNode *ANo, const QString &ANome);
    TDateTime DataHoraComFuso(const TDOZuXmlNode *ANo, const QString &ANome, TFusoLido &AFuso);
    double Decimal(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDe2);
    Currency Moeda(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDe2);
    TDateTime Data(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo = tcDat);
    bool Desde(double AVersao) const;
    static TDOZuTipoAmbiente Ambiente(const QString &ACodigo);

    // Frame, protocol and header.
    void LerProtNFe(const TDOZuXmlNode *ANo);
    void LerInfNFe(const TDOZuXmlNode *ANo);
    void LerIde(const TDOZuXmlNode *ANo);
    void LerNFref(const TDOZuXmlNode *ANo);
    void LerEmit(const TDOZuXmlNode *ANo);
    template <class TEndereco>
    void LerEndereco(const TDOZuXmlNode *ANo, TEndereco &AEndereco);
    void LerAvulsa(const TDOZuXmlNode *ANo);
    void LerDest(const TDOZuXmlNode *ANo);
    template <class TLocal>
    void LerLocal(const TDOZuXmlNode *ANo, TLocal &ALocal);
    void LerAgropecuario(const TDOZuXmlNode *ANo);

    // Items and products.
    void LerDet(const TDOZuXmlNode *ANo);
    void LerProd(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerDI(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerDetExport(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerRastro(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerVeicProd(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerMed(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerArma(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerComb(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);

    // Item taxes.
    void LerDetImposto(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerICMS(TICMS &AICMS, const TDOZuXmlNode *ANo);
    void LerIPI(TIPI &AIPI, const TDOZuXmlNode *ANo);
    void LerPIS(TPIS &APIS, const TDOZuXmlNode *ANo);
    void LerCOFINS(TCOFINS &ACOFINS, const TDOZuXmlNode *ANo);
    template <class TImposto, class TCST>
    void LerContribuicao(TImposto &AImposto, const TDOZuXmlNode *ANo, const QString &ATributo,
                         TCST (*AParaCST)(bool &, const QString &), Currency TImposto::*APercentual,
                         Currency TImposto::*AValor);
    void LerISSQN(TISSQN &AISSQN, const TDOZuXmlNode *ANo);
    void LerObsItem(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);
    void LerDFeReferenciado(TDetCollectionItem &AItem, const TDOZuXmlNode *ANo);

    // Totals, transport, billing, payment and closing groups.
    void LerTotal(const TDOZuXmlNode *ANo);
    void LerTransp(const TDOZuXmlNode *ANo);
    void LerVol(const TDOZuXmlNode *ANo);
    void LerCobr(const TDOZuXmlNode *AInfNFe);
    void LerPagamento(const TDOZuXmlNode *ANo);
    void LerInfIntermed(const TDOZuXmlNode *ANo);
    void LerInfAdic(const TDOZuXmlNode *ANo);
    void LerExporta(const TDOZuXmlNode *ANo);
    void LerCompra(const TDOZuXmlNode *ANo);
    void LerCana(const TDOZuXmlNode *ANo);
    void LerInfRespTec(const TDOZuXmlNode *ANo);
    void LerInfNFeSupl(const TDOZuXmlNode *ANo);
    void LerInfPAA(TinfPAA &AinfPAA, const TDOZuXmlNode *ANo);

    // Tax-reform groups.
    void LerIS(TgIS &AIS, const TDOZuXmlNode *ANo);
    void LerIBSCBS(TIBSCBS &AIBSCBS, const TDOZuXmlNode *ANo);
    void LerGIBSCBS(TgIBSCBS &AGrupo, const TDOZuXmlNode *ANo);
    template <class TGrupo>
    void LerDifDevRed(TGrupo &AGrupo, const TDOZuXmlNode *ANo);
    void LerGCBS(TgCBS &AGrupo, const TDOZuXmlNode *ANo);
    void LerGTribRegular(TgTribRegular &AGrupo, const TDOZuXmlNode *ANo);
    void LerGTribCompraGov(TgTribCompraGov &AGrupo, const TDOZuXmlNode *ANo);
    void LerGIBSCBSMono(TgIBSCBSMono &AGrupo, const TDOZuXmlNode *ANo);
    void LerGCredPresOper(TgCredPresOper &AGrupo, const TDOZuXmlNode *ANo);
    void LerGCredPres(TgIBSCBSCredPres &AGrupo, const TDOZuXmlNode *ANo);
    void LerISTot(TISTot &AISTot, const TDOZuXmlNode *ANo);
    void LerIBSCBSTot(TIBSCBSTot &AIBSCBSTot, const TDOZuXmlNode *ANo);
    void LerGCompraGov(TgCompraGov &AGrupo, const TDOZuXmlNode *ANo);
    void LerGPagAntecipado(TgPagAntecipado &AGrupo, const TDOZuXmlNode *ANo);
    void LerRefDFe(TDFErefCollection &ALista, const TDOZuXmlNode *ANo, const QString &ANome);
    TDateTime MesDeApuracao(const TDOZuXmlNode *ANo);

    // The key of the Id against its fields, after the whole document was read.
    void ConferirChave();

    TNFe *FNFe;
    QStringList FAlertas;
};
