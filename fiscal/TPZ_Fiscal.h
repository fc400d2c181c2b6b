#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "TEnumTraits.h"

class TAbsTransaction;

// The fiscal vocabulary screens and invoice modules share: reverse CFOPs, the
// texts of the tax situation codes (CST) and Simples Nacional codes (CSOSN),
// the emission types of the fiscal-document core and the time each state gives
// to cancel an NF-e or NFC-e. Stateless and thread-safe.

ZELNAR_ENUM(TTributo, Trbt_ICMS, Trbt_IPI, Trbt_PIS, Trbt_COFINS);
ZELNAR_ENUM(TSituacaoTributariaOperacao, SitTp_Entrada, SitTp_Saida, SitTp_Outros);
// Stored in NOTA_FISCAL.NFE_FORMA_EMISSAO by ordinal.
ZELNAR_ENUM(TNFEFormaEmissao,
    NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_SCAN, NFEFrmEms_DPEC, NFEFrmEms_FSDA, NFEFrmEms_SVC_AN,
    NFEFrmEms_SVC_RS, NFEFrmEms_NFCEOffLine);

struct TSituacaoTributariaRec {
    TTributo Tributo = Trbt_ICMS;
    TSituacaoTributariaOperacao Operacao = SitTp_Entrada;
    QString Codigo;
    QString Nome;
};

// The reverse CFOP of an operation: the code its return or counter-operation
// carries. Empty for anything but four digits; a code outside the fixed table
// swaps entry and exit and, when the database has no such CFOP, falls back to
// the group's "949". pTrans only chooses the database (the default one when none).
QString GetCFOPInverso(const QString &pCFOP, TAbsTransaction *pTrans = nullptr);

class TPZ_Fiscal {
public:
    TPZ_Fiscal() = delete;

    static constexpr int kSituacoesTributarias = 92;
    static constexpr int kSituacoesSimples = 10;

    // "code - name"; empty when the tax has no such code.
    static QString SituacaoTributariaStrGet(TTributo pTributo, const QString &pCodigo);
    static QString SituacaoTributariaStrGet(int pIndex);
    static int SituacaoTributariaIndGet(TTributo pTributo, const QString &pCodigo);
    // PIS and COFINS share their texts: such a text always gives the PIS row.
    static TSituacaoTributariaRec SituacaoTributariaRecGet(const QString &pDescricao);
    // Every tax situation, in the table's order (ICMS, IPI, PIS, COFINS).
    static const std::vector<TSituacaoTributariaRec> &SituacoesTributarias();
    // "code - name" of one tax's situations, in the table's order; pSomenteSaida keeps
    // the output and other operations only.
    static QStringList SituacoesTributariasStr(TTributo pTributo, bool pSomenteSaida = false);

    // The nine origins of goods of the NF-e, by code 0 to 8, with their legal texts.
    static const QStringList &MercadoriaOrigemStr();
    // The ST-restitution phases: the position is the stored code 0 to 4.
    static const QStringList &TipoSTRestituicaoStr();

    // Ordinal of the fiscal-document core's TDOZuTipoEmissao.
    static quint16 NFEFormaEmissaoToPCNFormaEmissao(TNFEFormaEmissao pFormaEmissao);

    static QString SitSOSNTStrGet(int pID);
    static int SitSOSNTStrGetDesc(const QString &pDescricao);
    static int SitSOSNTCodigo(int pID);
    static QString SitSOSNTDescricaoLonga(int pID);

    // Minutes after authorisation; 0 for an unknown state (the code is upper case) and for "EX".
    static int GetTempoCancelamentoNFCe(const QString &pUF);
    static int GetTempoCancelamentoNFe(const QString &pUF);

    // The SEFAZ contingency environments chosen by the emission forms NFEFrmEms_SVC_AN and
    // NFEFrmEms_SVC_RS: their abbreviation ("SVAN", "SVRS"), their name, whether they serve
    // a state (the code is upper case) and the states they serve in words, as the refusals
    // print them. Empty or false for any other form.
    static QString ContingenciaSigla(TNFEFormaEmissao pForma);
    static QString ContingenciaNome(TNFEFormaEmissao pForma);
    static bool ContingenciaAtende(TNFEFormaEmissao pForma, const QString &pUF);
    static QString ContingenciaEstados(TNFEFormaEmissao pForma);
    // The refusal of NFEFrmEms_SVC_AN or NFEFrmEms_SVC_RS for a state it does not serve;
    // pQuebra is the line break of the caller's message box ("\r" or "\r\n").
    static QString ContingenciaRecusa(TNFEFormaEmissao pForma, const QString &pQuebra);
};
