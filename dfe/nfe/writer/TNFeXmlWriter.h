#pragma once
#include <QString>

#include "DOZuDFeTipos.h"
#include "DOZuXmlWriter.h"
#include "TNFe.h"
#include "dznConversaoNFe.h"

// The options of the NF-e writer. Its own members start at their zero values; the writer's
// constructor sets the defaults the document set expects.
class TNFeXmlWriterOptions : public TDOZuXmlWriterOptions {
public:
    bool AjustarTagNro = false;
    bool GerarTagIPIparaNaoTributado = false;
    bool NormatizarMunicipios = false;
    TDOZuTagAssinatura GerarTagAssinatura = taSempre;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
    bool CamposFatObrigatorios = false;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;
};

// Writes one TNFe as the XML of an NF-e or NFC-e (or of nfeProc once it carries a protocol).
// Bad content never stops the writing: it becomes a line of ListaDeAlertas. Each group has
// one routine, CriarGrupo<tag> for one element and CriarLista<tag> for sibling lists; the
// routines build detached elements and their caller appends them. Version, model,
// environment and emission type always come from the document itself.
class TNFeXmlWriter : public TDOZuXmlWriter {
public:
    explicit TNFeXmlWriter(TNFe *AOwner);
    ~TNFeXmlWriter() override;

    TDOZuXmlWriterOptions *CreateOptions() override;
    bool GerarXml() override;
    QString ObterNomeArquivo() override;

    TNFeXmlWriterOptions *Opcoes() { return static_cast<TNFeXmlWriterOptions *>(TDOZuXmlWriter::Opcoes()); }
    TNFe *NFe() const { return FNFe; }

    // Foreign addresses become 9999999/EXTERIOR/EX; with NormatizarMunicipios the missing code
    // or name comes from the municipality list.
    void AjustarMunicipioUF(QString &xUF, QString &xMun, int &cMun, int cPais, const QString &vxUF,
                            const QString &vxMun, int vcMun);

    int IdCSRT = 0;
    QString CSRT;
    // Kept for callers only: the writer reads version, model, environment and emission type
    // from the document.
    TdznVersaoDF VersaoDF = ve400;
    TdznModeloDF ModeloDF = moNFe;
    TDOZuTipoAmbiente tpAmb = taHomologacao;
    TDOZuTipoEmissao tpEmis = teNormal;

    QString ChaveNFe() const { return FpChaveNFe; }

protected:
    // Document frame.
    TDOZuXmlNode *CriarGrupoInfNFe();
    TDOZuXmlNode *CriarGrupoProtNFe();

    // Identification.
    TDOZuXmlNode *CriarGrupoIde();
    void CriarListaNFref(TDOZuXmlNodeArray &AResult);
    TDOZuXmlNode *CriarGrupoRefNFe(int Idx);
    TDOZuXmlNode *CriarGrupoRefNF(int Idx);
    TDOZuXmlNode *CriarGrupoRefNFP(int Idx);
    TDOZuXmlNode *CriarGrupoRefCTe(int Idx);
    TDOZuXmlNode *CriarGrupoRefECF(int Idx);
    TDOZuXmlNode *CriarGrupoGCompraGov();
    TDOZuXmlNode *CriarGrupoGPagAntecipado();

    // Parties.
    TDOZuXmlNode *CriarGrupoEmit();
    TDOZuXmlNode *CriarGrupoEnderEmit();
    TDOZuXmlNode *CriarGrupoAvulsa();
    TDOZuXmlNode *CriarGrupoDest();
    TDOZuXmlNode *CriarGrupoEnderDest(QString &UFDest);
    TDOZuXmlNode *CriarGrupoRetirada();
    TDOZuXmlNode *CriarGrupoEntrega();
    template <class TLocal>
    TDOZuXmlNode *CriarGrupoLocal(const TLocal &L, const QString &ATag, QChar ALetra, bool AValidarModelo);
    void CriarListaAutXML(TDOZuXmlNodeArray &AResult);
    TDOZuXmlNode *CriarGrupoAgropecuario();
    void CriarListaDefensivo(TDOZuXmlNodeArray &AResult);

    // Items and products.
    void CriarListaDet(TDOZuXmlNodeArray &AResult);
    TDOZuXmlNode *CriarGrupoProd(int Idx);
    void CriarListaNVE(TDOZuXmlNodeArray &AResult, int Idx);
    void CriarListaGCred(TDOZuXmlNodeArray &AResult, int Idx);
    void CriarListaDI(TDOZuXmlNodeArray &AResult, int Idx);
    void CriarListaAdi(TDOZuXmlNodeArray &AResult, int Idx, int IdxDI);
    void CriarListaDetExport(TDOZuXmlNodeArray &AResult, int Idx);
    void CriarListaRastro(TDOZuXmlNodeArray &AResult, int Idx);
    TDOZuXmlNode *CriarGrupoObsItem(int Idx);
    TDOZuXmlNode *CriarGrupoObsContItem(const TobsItem &AObsItem);
    TDOZuXmlNode *CriarGrupoObsFiscoItem(const TobsItem &AObsItem);
    TDOZuXmlNode *CriarGrupoDFeReferenciado(const TDFeReferenciado &ADFeReferenciado);
    TDOZuXmlNode *CriarGrupoObs(const TobsItem &AObsItem, const QString &ATag, const QString &AIdAtributo,
                                const QString &AIdTexto);

    // Specific product groups. The layout takes one of them (or nRECOPI) per item:
    // AnexarGrupoEspecifico appends the first one filled, reports the others and tells whether
    // it wrote one, so that prod leaves nRECOPI out.
    bool AnexarGrupoEspecifico(TDOZuXmlNode *AProd, int Idx);
    TDOZuXmlNode *CriarGrupoVeicProd(int Idx);
    void CriarListaMed(TDOZuXmlNodeArray &AResult, int Idx);
    void CriarListaArma(TDOZuXmlNodeArray &AResult, int Idx);
    TDOZuXmlNode *CriarGrupoComb(int Idx);
    TDOZuXmlNode *CriarGrupoCIDE(int Idx);
    TDOZuXmlNode *CriarGrupoEncerrante(int Idx);
    void CriarListaOrigComb(TDOZuXmlNodeArray &AResult, int Idx);
    TDOZuXmlNode *CriarGrupoICMSComb(int Idx);
    TDOZuXmlNode *CriarGrupoICMSInter(int Idx);
    TDOZuXmlNode *CriarGrupoICMSCons(int Idx);

    // Item taxes.
    TDOZuXmlNode *CriarGrupoImposto(int Idx);
    TDOZuXmlNode *CriarGrupoICMS(int Idx);
    TDOZuXmlNode *CriarGrupoIPI(int Idx);
    TDOZuXmlNode *CriarGrupoII(int Idx);
    TDOZuXmlNode *CriarGrupoPIS(int Idx);
    // PIS and COFINS share one layout but for names, IDs and descriptions.
    TDOZuXmlNode *CriarGrupoPisCofins(const struct TLayoutPisCofins &ALayout, const struct TValoresPisCofins &AValores);
    TDOZuXmlNode *CriarGrupoPisCofinsST(const struct TLayoutPisCofinsST &ALayout,
                                        const struct TValoresPisCofinsST &AValores);
    TDOZuXmlNode *CriarGrupoPISST(int Idx);
    TDOZuXmlNode *CriarGrupoCOFINS(int Idx);
    TDOZuXmlNode *CriarGrupoCOFINSST(int Idx);
    TDOZuXmlNode *CriarGrupoISSQN(int Idx);
    TDOZuXmlNode *CriarGrupoICMSUFDest(int Idx);
    TDOZuXmlNode *CriarGrupoImpostoDevol(int Idx);

    // Tax-reform item groups.
    TDOZuXmlNode *CriarGrupoIS(const TgIS &IS);
    TDOZuXmlNode *CriarGrupoIBSCBS(const TIBSCBS &IBSCBS);
    TDOZuXmlNode *CriarGrupoGIBSCBS(const TgIBSCBS &gIBSCBS);
    TDOZuXmlNode *CriarGrupoGIBSUF(const TgIBSUF &gIBSUF);
    TDOZuXmlNode *CriarGrupoGIBSMun(const TgIBSMun &gIBSMun);
    TDOZuXmlNode *CriarGrupoGCBS(const TgCBS &gCBS);
    // gDif, gDevTrib and gRed, the same under gIBSUF, gIBSMun and gCBS.
    void AnexarGruposDaAliquota(TDOZuXmlNode *AGrupo, const TgDif &gDif, const TgDevTrib &gDevTrib, const TgRed &gRed);
    TDOZuXmlNode *CriarGrupoGDif(const TgDif &gDif);
    TDOZuXmlNode *CriarGrupoGDevTrib(const TgDevTrib &gDevTrib);
    TDOZuXmlNode *CriarGrupoGRed(const TgRed &gRed);
    TDOZuXmlNode *CriarGrupoGTribRegular(const TgTribRegular &gTribRegular);
    TDOZuXmlNode *CriarGrupoGTribCompraGov(const TgTribCompraGov &gTribCompraGov);
    TDOZuXmlNode *CriarGrupoGALCZFMCBS(const TgALCZFMCBS &gALCZFMCBS);
    TDOZuXmlNode *CriarGrupoGIBSCBSMono(const TgIBSCBSMono &gIBSCBSMono);
    TDOZuXmlNode *CriarGrupoGMonoPadrao(const TgMonoPadrao &gMonoPadrao);
    TDOZuXmlNode *CriarGrupoGMonoReten(const TgMonoReten &gMonoReten);
    TDOZuXmlNode *CriarGrupoGMonoRet(const TgMonoRet &gMonoRet);
    // gMonoReten and gMonoRet: the same five fields, named with the group's suffix.
    struct TValoresMonoRetencao {
        double qBC, adRemIBS, vIBS, adRemCBS, vCBS;
    };
    TDOZuXmlNode *CriarGrupoMonoRetencao(const QString &AGrupo, const QString &ASufixo, const QString &ASituacaoM,
                                         const QString &ASituacaoF, const TValoresMonoRetencao &AValores);
    TDOZuXmlNode *CriarGrupoGMonoDif(const TgMonoDif &gMonoDif);
    TDOZuXmlNode *CriarGrupoGTransfCred(const TgTransfCred &gTransfCred);
    TDOZuXmlNode *CriarGrupoGAjusteCompet(const TgAjusteCompet &gAjusteCompet);
    TDOZuXmlNode *CriarGrupoGEstornoCred(const TgEstornoCred &gEstornoCred);
    TDOZuXmlNode *CriarGrupoGCredPresOper(const TgCredPresOper &gCredPresOper);
    TDOZuXmlNode *CriarGrupoCredPres(const TgIBSCBSCredPres &ACredPres, const QString &AGrupo);
    TDOZuXmlNode *CriarGrupoGCredPresIBSZFM(const TCredPresIBSZFM &gCredPresIBSZFM);
    // Both the entity and the kind of operation of gCompraGov are set.
    bool CompraGovernamental() const;

    // Totals.
    TDOZuXmlNode *CriarGrupoTotal();
    TDOZuXmlNode *CriarGrupoICMSTot();
    TDOZuXmlNode *CriarGrupoISSQNtot();
    TDOZuXmlNode *CriarGrupoRetTrib();
    TDOZuXmlNode *CriarGrupoISTot(const TISTot &ISTot);
    TDOZuXmlNode *CriarGrupoIBSCBSTot(const TIBSCBSTot &IBSCBSTot);
    TDOZuXmlNode *CriarGrupoGIBSTot(const TgIBSTot &gIBS);
    TDOZuXmlNode *CriarGrupoGIBSUFTot(const TgIBSUFTot &gIBSUF);
    TDOZuXmlNode *CriarGrupoGIBSMunTot(const TgIBSMunTot &gIBSMun);
    TDOZuXmlNode *CriarGrupoGCBSTot(const TgCBSTot &gCBS);
    TDOZuXmlNode *CriarGrupoGMonoTot(const TgMono &gMono);
    TDOZuXmlNode *CriarGrupoGEstornoCredTot(const TgEstornoCred &gEstornoCred);

    // Transport.
    TDOZuXmlNode *CriarGrupoTransp();
    TDOZuXmlNode *CriarGrupoTransporta();
    TDOZuXmlNode *CriarGrupoRetTransp();
    TDOZuXmlNode *CriarGrupoVeicTransp();
    void CriarListaReboque(TDOZuXmlNodeArray &AResult);
    void CriarListaVol(TDOZuXmlNodeArray &AResult);
    void CriarListaLacres(TDOZuXmlNodeArray &AResult, int VolIdx);

    // Billing, payment and intermediary.
    TDOZuXmlNode *CriarGrupoCobr();
    TDOZuXmlNode *CriarGrupoFat();
    void CriarListaDup(TDOZuXmlNodeArray &AResult);
    void CriarListaPag(TDOZuXmlNodeArray &AResult);
    TDOZuXmlNode *CriarGrupoInfIntermed();

    // Additional information, export, purchase, sugar cane and technical responsible.
    TDOZuXmlNode *CriarGrupoInfAdic();
    void CriarListaObsCont(TDOZuXmlNodeArray &AResult);
    void CriarListaObsFisco(TDOZuXmlNodeArray &AResult);
    void CriarListaProcRef(TDOZuXmlNodeArray &AResult);
    TDOZuXmlNode *CriarGrupoExporta();
    TDOZuXmlNode *CriarGrupoCompra();
    TDOZuXmlNode *CriarGrupoCana();
    void CriarListaForDia(TDOZuXmlNodeArray &AResult);
    void CriarListaDeduc(TDOZuXmlNodeArray &AResult);
    TDOZuXmlNode *CriarGrupoInfRespTec();

    // The layout version of the document as a number (4.00, 3.10...).
    double Versao() const;
    // A date-time with the UTC offset of the issuer's state, "2024-03-05T14:30:00-03:00".
    QString DataHoraComFuso(TDateTime ADataHora, const TFusoLido &AFusoLido = {}) const;

    TNFe *FNFe;
    bool FpUsar_tcDe4 = false;
    TDOZuTipoCampo FormatoValor4ou2 = tcDe2;
    TDOZuTipoCampo FormatoValor10ou4 = tcDe10;
    TDOZuTipoCampo FormatoAliq4ou2 = tcDe2;
    QString FpChaveNFe;
    bool FpGerarGrupoIBSCBSTot = false;
};
