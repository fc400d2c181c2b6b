#pragma once
#include <QList>
#include <QString>

#include "DateUtils.h"

class TAbsDataBase;

// One guide of the portal batch layout, its fields as text.
struct TGNRERec {
    QString Cmp01_UFFavorecido, Cmp02_Receita, Cmp03_DetalhamentoReceita, Cmp04_Produto, Cmp05_TipoIdentEmitente,
        Cmp06_CICContrib, Cmp07_TipoDocOrigem, Cmp08_DocOrigem, Cmp09_ValorPrincipal, Cmp10_TotalRecolher,
        Cmp11_DataVencimento, Cmp12_Convenio, Cmp13_RazaoSocial, Cmp14_IE, Cmp15_Endereco, Cmp16_Municipio, Cmp17_UF,
        Cmp18_CEP, Cmp19_Telefone, Cmp20_TipoIdentDest, Cmp21_CICContribDest, Cmp22_IEDestinatario,
        Cmp23_RazaoSocialDest, Cmp24_MunicipioDest, Cmp25_DataPagamento, Cmp26_Referencia;
    TDateTime Cmp26_ReferenciaData = 0;
    QString Cmp27_CamposExtras;
};

// The ICMS-ST guide of an invoice as the GNRE portal's batch file ("Ref_Nota_<number>.XML"
// under "GNRE" in the data folder), for the operator to upload by hand: the payment date is
// asked (a business day), the guide built from the invoice, its company and customer.
class TExp_GNREOnline {
public:
    TExp_GNREOnline(void *AOwner, TAbsDataBase *pBase);

    // True when the file holds a guide. An invoice outside the builder's conditions writes
    // no file; a cancelled date ends quietly.
    bool Executar();
    // "Operações :" and one line per ICMS-ST operation of the invoice's items.
    QString GetOperacao(qint32 pIDNota);
    // The file's text for the guides (each a document of its own).
    static QByteArray TextoArquivo(const QList<TGNRERec> &pGuias);
    // The portal's namespace.
    static constexpr const char *kNameSpace = "http://www.gnre.pe.gov.br";

    qint32 NotaNumero = 0;
    double FUltimaGNREValor = 0;
    QList<TGNRERec> FGNRERecs;
    qint32 FNotaFiscalID = 0;
    QString FNomeArquivo;
    bool FSubstituicaoTrib = true;
    TDateTime FDataPagamento = 0;
    QString FProduto;

private:
    void GerarSubstituicaoTributaria();
    QString BaseLegal(qint32 pEmpresa);

    TAbsDataBase *FBase;
};
