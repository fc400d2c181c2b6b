// One item of a document: the product, its GTIN, the import declaration, the item
// reference of the tax reform, the item text and the specific groups (medicines, fuel,
// vehicles, weapons, immune paper, export).
#include "emission/TExp_NotaFiscalEletronica.h"

#include <cstdlib>

#include "FormatSettings.h"
#include "SysUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TPZ_Validacao.h"
#include "config/uT_SysCfgTipos.h"
#include "emission/EmissaoConsultas.h"
#include "emission/EmissaoLeitura.h"
#include "emission/EmissaoTabelas.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

using namespace EmissaoLeitura;

namespace {

// Opens the item's rows of one detail table (the statement's text is set once).
void AbrirPorItem(TAbsQuery &q, qint32 pItemId)
{
    // The query is closed first so that the new parameter value takes effect on the next open. The
    // statement must already be set and must have a FK_NOTA_FISCAL_ITEM parameter.
    q.Close();
    q.ParamByName(S("FK_NOTA_FISCAL_ITEM")).SetAsInteger(pItemId);
    q.Open();
}

// A GTIN the check digit accepts; a GTIN-13 of internal numbering (starting with 2) never is.
bool GtinValido(const QString &pCodigo)
{
    // The trimmed length selects the check digit routine; any other length, an empty code
    // included, is refused without a calculation.
    const QString c = pCodigo.trimmed();
    switch (c.length()) {
    case 8: return TPZ_Validacao::Ean8(c);
    case 12: return TPZ_Validacao::Ean12(c);
    case 13: return TPZ_Validacao::Ean13(c) && !c.startsWith(QLatin1Char('2'));
    case 14: return TPZ_Validacao::Ean14(c);
    default: return false;
    }
}

// A correct check digit is not enough: the stored status must also be 1 or 4 before a code may be
// used as a GTIN.
bool GtinUtilizavel(const QString &pCodigo, int pStatus)
{
    return GtinValido(pCodigo) && (pStatus == 1 || pStatus == 4);
}

// Numbers of the vehicle group go with a dot, whatever the locale.
QString Numero(const QString &pFormato, double pValor)
{
    // Only this local copy is altered, so formatting elsewhere keeps the user's separators. With
    // the format 0.0000 the value 1234.5 becomes 1234.5000, without a thousands mark.
    TFormatSettings f = FormatSettings();
    f.DecimalSeparator = QLatin1Char('.');
    f.ThousandSeparator = QChar();
    return FormatFloat(pFormato, pValor, f);
}

// Trims the text and fills it with zeros on the left: 75 at width 4 becomes 0075.
QString Zeros(const QString &pTexto, int pTamanho)
{
    return TPZ_String::Alinhar(pTamanho, QLatin1Char('0'), pTexto.trimmed(), alnDireita);
}

// Pads to at least two characters and does not cut longer numbers: 7 becomes 07, while 123 stays
// 123.
QString DoisDigitos(int pValor)
{
    return QString::number(pValor).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

// Adds one item to the document from the current row of FSQLNotaFiscalItem; the caller has to
// position that query, as nothing here moves it. The returned reference belongs to pNFe.Det.
TDetCollectionItem &TExp_NotaFiscalEletronica::GerarItens(TNFe &pNFe)
{
    TAbsQuery &it = *FSQLNotaFiscalItem;
    TDetCollectionItem &item = pNFe.Det.New();
    item.Prod.nItem = Inteiro(it, "SEQUENCIA");
    // Must precede GerarGtin, which inspects the taxable GTIN that GerarProduto leaves in cEANTrib
    // and fills it in if blank.
    GerarProduto(pNFe, item);
    GerarGtin(item);

    TProd &p = item.Prod;
    p.vOutro = Moeda(it, "OUTRAS_DESPESAS_ACESSORIAS");
    p.vDesc = Moeda(it, "DESCONTO_VALOR");
    p.vFrete = Moeda(it, "FRETE_VALOR");
    p.vSeg = Moeda(it, "SEGURO_VALOR");
    p.IndTot = itSomaTotalNFe;

    const TIde &ide = pNFe.Ide;
    // Credit notes of these two types carry no item reference, even when the row holds a key.
    const bool lCreditoSemReferencia =
        ide.finNFe == fnCredito && (ide.tpNFCredito == tcRetorno || ide.tpNFCredito == tcReducaoValores);
    // The key and item number are written together. FControleReferenciaItem is only ever raised
    // here, so a single item with a reference is enough to set it for the whole document.
    if (FReforma && !Texto(it, "REF_CHAVEACESSO").trimmed().isEmpty() && !lCreditoSemReferencia) {
        item.DFeReferenciado.chaveAcesso = Texto(it, "REF_CHAVEACESSO");
        item.DFeReferenciado.nItem = Inteiro(it, "REF_NITEM");
        FControleReferenciaItem = true;
    }

    const int lTipoPedido = Inteiro(*FSQLNotaFiscal, "LKP_TIPO_PEDIDO_TIPO");
    if (lTipoPedido == 12 || lTipoPedido == 15)
        GerarImportacao(item);

    // Product type 1, the one GerarProduto classifies as NCM 99, skips ICMS and the other taxes
    // here, but still goes through GerarReforma when FReforma is set.
    if (Inteiro(it, "LKP_PRODUTO_TIPO") != 1) {
        GerarICMS(pNFe, item);
        GerarImpostos(item);
    }
    if (FReforma)
        GerarReforma(item);

    const QString lInfo = Texto(it, "INFORMACOES_ADICIONAIS").trimmed();
    const QString lInfoFiscal = Texto(it, "INFORMACOES_ADICIONAIS_FISCAL").trimmed();
    // The outer trim drops the joining space when one of the texts is empty. The cut takes from
    // the end, so the fiscal text suffers first: 300 characters, a space and 250 more make 551, of
    // which the last 51 are lost.
    if (!lInfo.isEmpty() || !lInfoFiscal.isEmpty())
        item.infAdProd = (lInfo + S(" ") + lInfoFiscal).trimmed().left(500);

    // Only the detail tables that hold rows for the item are read.
    const qint32 lItemId = Inteiro(it, "ID");
    // One bit for each detail table. A value of 5 is 1 + 4, so the medicine and vehicle tables are
    // read and the others are left alone; an item without an entry yields 0 and reads none.
    const int lDetalhes = FDetalhesItem.value(lItemId);
    if (lDetalhes & 1)
        GerarMedicamentos(lItemId, item);
    // Has to run after GerarICMS, because the fuel group may replace the ICMS CST set there.
    if (lDetalhes & 2)
        GerarCombustivel(lItemId, item);
    if (lDetalhes & 4)
        GerarVeiculo(lItemId, item);
    if (lDetalhes & 8)
        GerarArmamentos(lItemId, item);
    if (lDetalhes & 16)
        GerarPapelImune(lItemId, item);
    if (lDetalhes & 32)
        GerarExportacao(lItemId, item);
    return item;
}

void TExp_NotaFiscalEletronica::GerarProduto(TNFe &, TDetCollectionItem &pItem)
{
    TAbsQuery &it = *FSQLNotaFiscalItem;
    TProd &p = pItem.Prod;
    // The configured code source decides cProd. A setting outside these two stops the issue with
    // an internal error instead of sending an empty product code.
    if (FProdutoCodigo == NFEPrCod_CodigoBarra)
        p.cProd = Texto(it, "PrCodBr_CodigoBarra");
    else if (FProdutoCodigo == NFEPrCod_Referencia)
        p.cProd = Texto(it, "LKP_PR_REFERENCIA");
    else
        throw TExceptionErroInterno(S("Código de produto não previsto!"));
    p.NCM = Inteiro(it, "LKP_PRODUTO_TIPO") == 1 ? S("99") : Texto(it, "LKP_CLASSIFICACAO");
    p.SetCFOP(Texto(it, "CFOP"));
    p.xProd = Texto(it, "LKP_PRODUTO_DESCRICAO");

    // The total is calculated from the already rounded quantity and price, so it agrees with the
    // figures printed beside it: 3 units at 0.3333333333 give 0.9999999999, stored as 1.00. The
    // price stays a double because it needs ten decimals.
    const double lQuantidade = TPZ_Numeric::Arredondar(Real(it, "QUANTIDADE"), 4, true);
    const double lUnitario = TPZ_Numeric::Arredondar(Real(it, "VALOR_UNITARIO"), 10, true);
    p.qCom = Currency(lQuantidade);
    p.uCom = Texto(it, "LKP_UNIDADE_SIGLA");
    p.vUnCom = lUnitario;
    p.vProd = Currency(TPZ_Numeric::Arredondar(lUnitario * lQuantidade, 2, true));

    // A null column leaves indEscala at its initial value, whereas a stored value other than 0 or
    // 1 sets it explicitly to ieNenhum.
    if (!Nulo(it, "IND_ESCALA_TIPO")) {
        const int lEscala = Inteiro(it, "IND_ESCALA_TIPO");
        p.indEscala = lEscala == 0 ? ieRelevante : lEscala == 1 ? ieNaoRelevante : ieNenhum;
    }
    p.cBenef = Texto(it, "BENEFICIO_CODIGO");
    // The manufacturer's CNPJ is filled only for a non-relevant scale, so this test must follow
    // the assignment of indEscala.
    if (p.indEscala == ieNaoRelevante)
        p.CNPJFab = Alfanumerico(it, "IND_ESCALA_CNPJ");

    // Without a separate taxable unit the commercial unit, quantity and price are repeated, so
    // those must be set by now. cEANTrib is left blank for GerarGtin to fill.
    if (Nulo(it, "FK_UNIDADE_TRIB")) {
        p.uTrib = p.uCom;
        p.qTrib = p.qCom;
        p.vUnTrib = p.vUnCom;
        p.cEANTrib.clear();
    } else {
        p.uTrib = Texto(it, "LKP_UNIDADE_TRIB");
        p.qTrib = Valor(it, "TRIB_QUANTIDADE");
        p.vUnTrib = Real(it, "TRIB_VALOR_UNIT");
        p.cEANTrib = Texto(it, "TRIB_EAN");
    }
    if (!Nulo(it, "XPED"))
        p.xPed = Texto(it, "XPED");
    if (!Nulo(it, "XPEDNITEM"))
        p.nItemPed = QString::number(Inteiro(it, "XPEDNITEM"));

    // The first character of the tax situation is the origin of the goods: 560 gives 5. The FCI
    // number is sent only for origins 3, 5 and 8, and only if one is recorded.
    const QString lOrigem = Texto(it, "LKP_SITUACAO_TRIB").left(1);
    if ((lOrigem == S("3") || lOrigem == S("5") || lOrigem == S("8")) && !Texto(it, "IMP_FCI_NRO").trimmed().isEmpty())
        p.nFCI = Texto(it, "IMP_FCI_NRO").trimmed();
    pItem.Imposto.vTotTrib = Moeda(it, "TRIBUTOS_VALOR");
}

void TExp_NotaFiscalEletronica::GerarGtin(TDetCollectionItem &pItem)
{
    TAbsQuery &it = *FSQLNotaFiscalItem;
    TProd &p = pItem.Prod;
    const QString lCodigo = Texto(it, "PrCodBr_CodigoBarra");
    // A usable code on the item row goes to both GTIN fields, replacing a taxable GTIN that
    // GerarProduto may have set.
    if (GtinUtilizavel(lCodigo, Inteiro(it, "PrCodBr_CodigoBarraStatus"))) {
        p.cEAN = lCodigo;
        if (!p.cEAN.trimmed().isEmpty())
            p.cEANTrib = lCodigo;
    } else {
        // The item's own code is not usable, so the other barcodes of the product are tried and
        // the first acceptable one wins. The query is closed before its parameter changes, as it
        // may still be open from an earlier failure.
        TAbsQuery &q = *FSQLPesquisaProdutoCodBarras;
        q.Close();
        q.ParamByName(S("ID_PRODUTO")).SetAsInteger(Inteiro(it, "LKP_PR_ID"));
        for (q.Open(); !q.Eof(); q.Next()) {
            if (GtinUtilizavel(Texto(q, "LKP_COD_BARRAS"), Inteiro(q, "LKP_STATUS"))) {
                p.cEAN = Texto(q, "LKP_COD_BARRAS");
                if (!p.cEAN.trimmed().isEmpty())
                    p.cEANTrib = p.cEAN;
                break;
            }
        }
        q.Close();
        // The SEM GTIN text is written only if cEANTrib is still blank, that is, no barcode
        // qualified and the row brought no taxable GTIN of its own.
        if (p.cEANTrib.trimmed().isEmpty())
            p.cEAN = p.cEANTrib = S("SEM GTIN");
    }
    // A code that is no valid GTIN still travels as a plain barcode if it has 3 to 30 characters.
    // An internal 13-digit code starting with 2 ends up here, even if cEAN was filled from another
    // barcode. Status plays no part in this test.
    const int lTamanho = lCodigo.trimmed().length();
    if (!GtinValido(lCodigo) && lTamanho >= 3 && lTamanho <= 30)
        p.cBarra = p.cBarraTrib = lCodigo;
}

// Takes its values from the invoice header, not the item, so all imported items of one invoice
// repeat the same declaration data.
void TExp_NotaFiscalEletronica::PreencherDeclaracao(TDICollectionItem &pDI)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    pDI.nDi = TPZ_String::GetNumber(Texto(nf, "IMPORTACAO_DOCUMENTO")).left(10);
    // Null dates are skipped, leaving the field at its initial value rather than writing a
    // converted null.
    if (!Nulo(nf, "DATA_DI"))
        pDI.dDi = Data(nf, "DATA_DI");
    if (!Nulo(nf, "DESEMBARACO_DATA"))
        pDI.dDesemb = Data(nf, "DESEMBARACO_DATA");
    pDI.xLocDesemb = Texto(nf, "DESEMBARACO_LOCAL");
    pDI.UFDesemb = Texto(nf, "DESEMBARACO_UF");
    pDI.cExportador = QString::number(Inteiro(nf, "FK_CADASTRO"));
    // The conversion reports an unknown transport code through ok; the exception then stops the
    // item, since an import declaration needs this field.
    bool ok = false;
    pDI.tpViaTransp = StrToTipoViaTransp(ok, QString::number(Inteiro(nf, "VIA_TRANSPORTE")));
    if (!ok)
        throw TExceptionValidacao(S("Via de Transporte é obrigatório para nota de importação!"));
    // The column counts from 1 and the enumeration from 0, so 2 becomes position 1. Values outside
    // 1 to 3 are not cast and leave the field as it was.
    const int lTipo = Inteiro(nf, "TIPO_IMPORTACAO");
    if (lTipo >= 1 && lTipo <= 3)
        pDI.tpIntermedio = TdznTipoIntermedio(lTipo - 1);
}

// Returns false both when the invoice names no acquirer and when the named record is not found; in
// either case the output arguments stay untouched.
bool TExp_NotaFiscalEletronica::LerAdquirente(QString &pDocumento, QString &pUF)
{
    if (Nulo(*FSQLNotaFiscal, "FK_CADASTRO_ADQUIRENTE"))
        return false;
    TAbsQuery a(Transaction());
    a.SQL().SetText(EmissaoConsultas::Adquirente());
    a.ParamByName(S("ID")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "FK_CADASTRO_ADQUIRENTE"));
    a.Open();
    const bool lAchou = !a.Eof();
    if (lAchou) {
        pDocumento = Texto(a, "CNPJ_CPF");
        pUF = Texto(a, "UF");
    }
    a.Close();
    return lAchou;
}

void TExp_NotaFiscalEletronica::GerarImportacao(TDetCollectionItem &pItem)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TAbsQuery &it = *FSQLNotaFiscalItem;
    TProd &p = pItem.Prod;
    // Clearing first guarantees that the item ends up with exactly one declaration.
    p.DI.Clear();
    TDICollectionItem &di = p.DI.New();
    PreencherDeclaracao(di);
    di.vAFRMM = Valor(it, "OUTRAS_MARINHA_MERCANTE_VALOR");
    const int lTipo = Inteiro(nf, "TIPO_IMPORTACAO");
    // Import types 2 and 3 act for a third party, so the acquirer's document and state are
    // mandatory; for other types the lookup is not made.
    if (lTipo == 2 || lTipo == 3) {
        QString lDocumento, lUF;
        if (!LerAdquirente(lDocumento, lUF))
            throw TExceptionValidacao(S("Adquirente é obrigatório para  importação por conta e ordem ou encomenda!"));
        di.CNPJ = TPZ_String::GetNumbersAndLetters(lDocumento);
        di.UFTerceiro = lUF.trimmed();
    }
    // Either column is enough to create the addition. The manufacturer code is the same
    // FK_CADASTRO that PreencherDeclaracao uses for the exporter.
    if (!Nulo(it, "IMP_ADICAO") || !Nulo(it, "IMP_SEQUENCIA")) {
        di.adi.Clear();
        TAdiCollectionItem &adi = di.adi.New();
        adi.nAdicao = Inteiro(it, "IMP_ADICAO");
        adi.nSeqAdi = Inteiro(it, "IMP_SEQUENCIA");
        adi.cFabricante = QString::number(Inteiro(nf, "FK_CADASTRO"));
    }
}

// ----------------------------------------------------------------- specific groups

void TExp_NotaFiscalEletronica::GerarArmamentos(qint32 pItemId, TDetCollectionItem &pItem)
{
    TAbsQuery &q = *FSQLNotaFiscalItemArmamento;
    // Each row adds its own weapon entry. Type 0 means permitted use, and any other value is
    // treated as restricted.
    for (AbrirPorItem(q, pItemId); !q.Eof(); q.Next()) {
        TArmaCollectionItem &a = pItem.Prod.arma.New();
        a.tpArma = Inteiro(q, "TIPO_ARMA") == 0 ? taUsoPermitido : taUsoRestrito;
        a.nSerie = Texto(q, "NRO_SERIE_ARMA");
        a.nCano = Texto(q, "NRO_SERIE_CANO");
        a.descr = Texto(q, "DESCRICAO");
    }
    q.Close();
}

void TExp_NotaFiscalEletronica::GerarVeiculo(qint32 pItemId, TDetCollectionItem &pItem)
{
    TAbsQuery &q = *FSQLNotaFiscalItemVeiculo;
    AbrirPorItem(q, pItemId);
    // A single vehicle group exists per item, so only the first row is used.
    if (!q.Eof()) {
        TveicProd &v = pItem.Prod.veicProd;
        const int lOperacao = Inteiro(q, "TIPO_OPERACAO");
        // The null test keeps a missing operation type from being taken for type 0; values outside
        // 0 to 3 are not cast to the enumeration.
        if (lOperacao >= 0 && lOperacao <= 3 && !Nulo(q, "TIPO_OPERACAO"))
            v.tpOP = TdznTipoOperacao(lOperacao);
        v.chassi = Texto(q, "CHASSI");
        v.cCor = Zeros(Texto(q, "COR_VEICULO"), 4);
        v.xCor = Texto(q, "COR_VEICULO_DESCRICAO");
        v.pot = Zeros(Texto(q, "POTENCIA_VEICULO"), 4);
        v.Cilin = Zeros(Texto(q, "CILINDRADAS_VEICULO"), 4);
        // These fields are text, so the number of decimals is fixed here: four for weights and
        // CMT, one for the axle distance.
        v.pesoL = Numero(S("0.0000"), Real(q, "PESO_LIQUIDO_VEICULO"));
        v.pesoB = Numero(S("0.0000"), Real(q, "PESO_BRUTO_VEICULO"));
        v.CMT = Numero(S("0.0000"), Real(q, "CMT_VEICULO"));
        v.dist = Numero(S("0.0"), Real(q, "DISTANCIA_EIXOS"));
        v.nSerie = Texto(q, "SERIE_VEICULO");
        v.nMotor = Texto(q, "NUMERO_MOTOR");
        v.tpPint = Texto(q, "TIPO_PINTURA");
        v.cMod = Texto(q, "COD_MARCA_MODELO");
        v.anoMod = Inteiro(q, "ANO_MODELO");
        v.anoFab = Inteiro(q, "ANO_FABRICACAO");
        v.lota = Inteiro(q, "CAPACIDADE_LOTACAO");
        // The positions of the national code lists, as the registry offers them.
        v.tpComb = DoisDigitos(Inteiro(q, "TIPO_COMBUSTIVEL") + 1);
        // The registry stores list positions from zero while the codes start at one, so a stored 5
        // goes out as 6. The fuel and colour codes get the same shift plus zero padding.
        v.tpVeic = Inteiro(q, "TIPO_VEICULO") + 1;
        v.espVeic = Inteiro(q, "ESPECIE_VEICULO") + 1;
        // 0 becomes R and 1 becomes N; any other value leaves the text empty.
        const int lVin = Inteiro(q, "CODIGO_VIN");
        v.VIN = lVin == 0 ? S("R") : lVin == 1 ? S("N") : QString();
        const int lCondicao = Inteiro(q, "CONDICAO_VEICULO");
        if (lCondicao >= 0 && lCondicao <= 2)
            v.condVeic = TdznCondicaoVeiculo(lCondicao);
        v.cCorDENATRAN = DoisDigitos(Inteiro(q, "COD_COR") + 1);
        const int lRestricao = Inteiro(q, "TIPO_RESTRICAO");
        // Position 5 of the registry list corresponds to code 9; the other positions equal their
        // codes and pass unchanged.
        v.tpRest = lRestricao == 5 ? 9 : lRestricao;
    }
    q.Close();
}

void TExp_NotaFiscalEletronica::GerarCombustivel(qint32 pItemId, TDetCollectionItem &pItem)
{
    TAbsQuery &q = *FSQLNotaFiscalItemCombustivel;
    AbrirPorItem(q, pItemId);
    if (!q.Eof()) {
        TComb &c = pItem.Prod.comb;
        const QString lCodigo = Texto(q, "CODIGO");
        c.cProdANP = TPZ_String::GetNumber(lCodigo).toInt();
        c.CODIF = Texto(q, "CODIF_AUTORIZACAO");
        c.UFcons = Texto(q, "UF_CLIENTE");
        c.descANP = Texto(q, "ANP_DESCRICAO");
        // Copies a value only when it is above zero, so null, zero or negative columns leave the
        // optional field at its initial value.
        const auto lPositivo = [&q](const char *pCampo, Currency &pDestino) {
            if (Valor(q, pCampo) > Currency())
                pDestino = Valor(q, pCampo);
        };
        lPositivo("QUANTIDADE_FATURADO", c.qTemp);
        lPositivo("CIDE_QUANTIDADE_BC", c.CIDE.qBCProd);
        lPositivo("CIDE_VALOR_ALIQUOTA", c.CIDE.vAliqProd);
        lPositivo("CIDE_VALOR", c.CIDE.vCIDE);
        lPositivo("GLP_PERCENTUAL", c.pGLP);
        lPositivo("GNN_PERCENTUAL", c.pGNn);
        lPositivo("GNI_PERCENTUAL", c.pGNi);
        lPositivo("PARTIDA_VALOR", c.vPart);
        // For fuels in the CombustivelRepasse table, CST 60 is exchanged for its repasse variant.
        // This relies on GerarICMS having set the CST already; any other CST is kept.
        if (EmissaoTabelas::CombustivelRepasse(lCodigo) && pItem.Imposto.ICMS.CST == cst60)
            pItem.Imposto.ICMS.CST = cstRep60;
    }
    q.Close();
}

void TExp_NotaFiscalEletronica::GerarMedicamentos(qint32 pItemId, TDetCollectionItem &pItem)
{
    TAbsQuery &q = *FSQLNotaFiscalItemMedicamento;
    // One query object serves two statements in turn, so unlike the other groups the text is set
    // again for every item, with the query closed before each change.
    q.Close();
    q.SQL().SetText(EmissaoConsultas::Medicamento());
    for (AbrirPorItem(q, pItemId); !q.Eof(); q.Next()) {
        TRastroCollectionItem &r = pItem.Prod.rastro.New();
        r.nLote = Texto(q, "NUMERO_LOTE");
        r.qLote = Valor(q, "QUANTIDADE_LOTE");
        r.dFab = Data(q, "DATA_FABRICACAO");
        r.dVal = Data(q, "DATA_VALIDADE");
        // Item ids can be negative, and the sign is dropped: -42 gives 42. All batches of an item
        // share this value.
        r.cAgreg = QString::number(std::abs(Inteiro(q, "FK_NOTA_FISCAL_ITEM")));
    }
    q.Close();
    q.SQL().SetText(EmissaoConsultas::MedicamentoMaximos());
    AbrirPorItem(q, pItemId);
    // The medicine group needs an ANVISA code and a type that is really 0; the null test keeps a
    // missing type from passing as 0. Batches added above remain even if this group is left out.
    if (!q.Eof() && !Nulo(q, "ANVISA_CODIGO") && !Nulo(q, "TIPO") && Inteiro(q, "TIPO") == 0) {
        TMedCollectionItem &m = pItem.Prod.med.New();
        m.cProdANVISA = Texto(q, "ANVISA_CODIGO");
        // The maximum price is sent only when positive, and the exemption reason only when it has
        // text; the two tests are independent.
        if (Valor(q, "PRECO_MAXIMO") > Currency())
            m.vPMC = Moeda(q, "PRECO_MAXIMO");
        if (!Texto(q, "MOTIVO_INSENTO").trimmed().isEmpty())
            m.xMotivoIsencao = Texto(q, "MOTIVO_INSENTO");
    }
    q.Close();
}

void TExp_NotaFiscalEletronica::GerarPapelImune(qint32 pItemId, TDetCollectionItem &pItem)
{
    TAbsQuery &q = *FSQLNotaFiscalItemPapelImune;
    AbrirPorItem(q, pItemId);
    // The RECOPI number is a single field of the product, so the first row decides and no loop is
    // needed.
    if (!q.Eof())
        pItem.Prod.nRECOPI = Texto(q, "NRO_RECOPI");
    q.Close();
}

void TExp_NotaFiscalEletronica::GerarExportacao(qint32 pItemId, TDetCollectionItem &pItem)
{
    TAbsQuery &q = *FSQLNotaFiscalItemExportacao;
    // Each row becomes a separate detExport entry, so one item can be divided among several export
    // records, with the quantity taken to four decimals.
    for (AbrirPorItem(q, pItemId); !q.Eof(); q.Next()) {
        TdetExportCollectionItem &e = pItem.Prod.detExport.New();
        e.nDraw = Digitos(q, "NDRAW");
        e.nRE = Digitos(q, "NRE");
        e.chNFe = Digitos(q, "CHNFE");
        e.qExport = Casas(q, "QEXPORT", 4);
    }
    q.Close();
}
