/*
 * Turns a supplier's loaded NF-e into an entry invoice. Execute finds or registers the company,
 * supplier and carrier, refuses a key already stored, then fills the header, items and totals in
 * FMov_NotaFiscal, saves it and hands the new ID to Concluir. The order matters: CFOP conversion
 * reads FEmpresaID, and the product search reads FFornecedorID. The header step may also rewrite
 * the CFOPs inside the loaded document, so later readers of the items see the operator's answers.
 * The static slots at the top hold the callbacks through which screens take part.
 */
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"

#include <QHash>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuNFe.h"
#include "TField.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "fiscal/TNFETipos.h"
#include "importacaoxml/TOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/LeituraImportacao.h"
#include "importacaoxml/TOtr_NfeXmlCadastroParte.h"
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "config/uT_SysCfgTipos.h"
#include "uT_TipoComumException.h"

using LeituraImportacao::Ler;

namespace {

// The supplier's exit CFOPs whose purchase code differs from the plain first-digit change.
struct TCfopEntrada {
    const char *Saida;
    const char *Entrada;
    bool SoComercio;  // only for a company that does not manufacture
};
// Matched on the whole code before the digit rule. A trading company gets 1102 for 5101, while a
// manufacturer skips that row and gets 1101 from the digit rule. The rows marked false hold for
// both: 5405 becomes 1403, where the digit rule would give 1405.
constexpr TCfopEntrada kCfopsEntrada[] = {
    {"5101", "1102", true}, {"5106", "1102", true}, {"5401", "1403", true}, {"6101", "2102", true},
    {"6106", "2102", true}, {"6401", "2403", true}, {"6502", "2501", false}, {"5502", "1501", false},
    {"5405", "1403", false}, {"6404", "2403", false}, {"5655", "1652", false},
};

}  // namespace

// Returns a reference to one function-local static, so assigning to the result installs the dialog
// for the whole process. It is built on the first call, which lets another unit install a dialog
// during its own start-up. An empty slot tests false.
TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TCfopFaltando &TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoCfopFaltando()
{
    static TCfopFaltando d;
    return d;
}

TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TEscolherProduto &TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoProduto()
{
    static TEscolherProduto d;
    return d;
}

TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TTelaDuplicatas &TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TelaDuplicatas()
{
    static TTelaDuplicatas t;
    return t;
}

TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TMaisInfo &TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::MaisInfoManifestacao()
{
    static TMaisInfo m;
    return m;
}

// Looks in the table first and falls back to changing the first digit. The result is only text:
// whether such a CFOP exists in the database is checked by CfopsFaltando.
QString TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ConverterCfopEntrada(const QString &pCfop, bool pIndustria)
{
    for (const TCfopEntrada &c : kCfopsEntrada)
        if (pCfop == QLatin1String(c.Saida) && (!c.SoComercio || !pIndustria))
            return S(c.Entrada);
    // An empty code has no first character to read, so it goes back as it came.
    if (pCfop.isEmpty())
        return pCfop;
    // 5, 6 and 7 become 1, 2 and 3, so 5949 gives 1949. Another first digit is kept, so an entry
    // code passes unchanged. CfopsFaltando relies on this, because the operator's code is stored
    // in the item and converted again later.
    const QChar d = pCfop.at(0);
    const QChar lEntrada = d == QLatin1Char('5') ? QLatin1Char('1') : d == QLatin1Char('6') ? QLatin1Char('2')
                           : d == QLatin1Char('7')   ? QLatin1Char('3')
                                                     : d;
    return lEntrada + pCfop.mid(1);
}

QString TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ConverterCfopEntrada(const QString &pCfop, qint32 pEmpresaID)
{
    // Without a loaded configuration, or with a company it does not know, the company counts as
    // non-manufacturing and the trade-only rows apply.
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(pEmpresaID) : nullptr;
    const bool lIndustria = e && RamoAtividadeContem(e->RamoAtividade, EmpRmAtv_Industria);
    return ConverterCfopEntrada(pCfop, lIndustria);
}

qint32 TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::CadastrarFornecedor()
{
    return CadastroParteXml::CadastrarFornecedor(this, NFe());
}

qint32 TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::CadastrarTransportadora()
{
    return CadastroParteXml::CadastrarTransportadora(this, NFe(), true);
}

// Returns the new invoice's ID, or 0 when a repeated document was reported through OnError. Other
// failures leave as exceptions.
qint32 TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::Execute()
{
    TOtr_NfeXmlToNotaFiscal::Execute();
    // Cleared on each run, so that nothing found for an earlier document leaks into this one.
    FTotalSisComex = 0;
    FEmpresaID = FFornecedorID = FTransportadoraID = 0;
    TNFe &n = NFe();
    // When the order type has no row, FTipoPedido keeps the value it already had.
    const Variant lTipo = Ler("select TIPO from TIPO_PEDIDO where ID = :P1", {Variant(FTipoPedidoID)});
    if (!lTipo.IsNull())
        FTipoPedido = TTipoPedidoTipo(lTipo.AsInteger());
    Progresso(S("Iniciando Importacao da Nota"), 0, 0);

    // The company first: a document for somebody else registers nobody.
    const QString lEmpresaCnpj = TPZ_Validacao::CNPJSetMask(n.Dest.CNPJCPF);
    // The comparison uses the masked CNPJ, so the registry must hold it in the same form. The
    // CHK_EMPRESA filter keeps an ordinary customer or supplier with that CNPJ from being taken as
    // the company.
    FEmpresaID = Inteiro(
        Ler("select first 1 ID from CADASTRO where CNPJ_CPF = :P1 and CHK_EMPRESA = 'S'", {Variant(lEmpresaCnpj)}));
    if (FEmpresaID == 0)
        throw TExceptionValidacao(S("A Empresa :") + n.Dest.xNome + S(" CNPJ:") + n.Dest.CNPJCPF +
                                  S("\rNão foi encontrada no sistema!"));
    // The invoice reads its company's main address back after the save: without one the
    // invoice would be written and then unreadable, so the import stops first.
    if (Ler("select first 1 ID from CADASTRO_ENDERECO where FK_CADASTRO = :P1 and TIPO_ENDERECO = 0",
            {Variant(FEmpresaID)})
            .IsNull())
        throw TExceptionValidacao(S("A Empresa :") + n.Dest.xNome + S(" CNPJ:") + n.Dest.CNPJCPF +
                                  S("\rNão possui endereço principal cadastrado!\rCorrija o cadastro antes de importar o XML!"));
    // The mask function here takes a CNPJ or a CPF, since the issuer may be a person. Registration
    // happens only when the search gives 0.
    FFornecedorID = CadastroParteXml::ProcurarDocumento(TPZ_Validacao::CNPJ_CPFSetMask(n.Emit.CNPJCPF));
    if (FFornecedorID == 0)
        FFornecedorID = CadastrarFornecedor();
    // The carrier is optional. With a blank document number the ID stays 0, and the header then
    // stores null.
    if (!n.Transp.Transporta.CNPJCPF.trimmed().isEmpty()) {
        FTransportadoraID =
            CadastroParteXml::ProcurarDocumento(TPZ_Validacao::CNPJ_CPFSetMask(n.Transp.Transporta.CNPJCPF.trimmed()));
        if (FTransportadoraID == 0)
            FTransportadoraID = CadastrarTransportadora();
    }

    // Concluir reduces the key in the same way before storing it. The two must stay alike, or the
    // search for a repeated document would stop matching.
    const QString lChave = TPZ_String::GetNumber(n.procNFe.chNFe);
    try {
        // Thrown inside the try on purpose: the catch below tells OnError and returns 0, or
        // rethrows when no handler is set. This method has not opened the invoice yet, so there is
        // nothing to cancel. The same key stored under another XML_TIPO does not count.
        if (!Ler("select first 1 ID from NOTA_FISCAL_NFE where CHAVE_ACESSO = :P1 and XML_TIPO = :P2",
                 {Variant(lChave), Variant(int(NfeXmlTp_EmissaoTerceiros))})
                 .IsNull())
            throw TExceptionValidacao(S("Essa Nota Fiscal Eletronica já foi cadastrada no sistema !"));
    } catch (const Exception &E) {
        if (!OnError)
            throw;
        OnError(nullptr, E, S("Nota Fiscal Eletronica já cadastrada : ") + n.procNFe.chNFe);
        return 0;
    }

    qint32 lNovoPedido = 0;
    qint32 lNota = 0;
    try {
        // The number is reserved only when an order must be created and none was given. The header
        // ignores it; Concluir creates the order and writes the link. A failed import leaves a gap
        // in the numbering.
        if (FGerarPedido && FPedidoID == 0)
            lNovoPedido = TBaseDadosPadrao::BD()->GetAutoIncrement(S("GEN_PEDIDO_ID"));
        PreencherCabecalho(lNovoPedido);
        // A complementary document may come without its items.
        bool lItens = true;
        if (n.Ide.NFref.Count() > 0 && !n.Ide.NFref[0].refNFe.trimmed().isEmpty())
            lItens = TPortaMensagem::Perguntar(S("Nota Complementar. Deseja Importar os itens da Nota?"), true);
        FFornecedorSimples = n.Emit.CRT == crtSimplesNacional || n.Emit.CRT == crtMEI;
        const TICMSTot &t = n.Total.ICMSTot;
        // Products 100, ST 10, freight 8 and discount 5 give 113, which must equal vNF exactly.
        // There is no tolerance, so one cent of difference makes FTotalConfere false.
        const Currency lRecalculado = t.vProd + t.vST + t.vFCPST - t.vDesc - t.vICMSDeson + t.vFrete + t.vSeg +
                                      t.vOutro + t.vII + t.vIPI + t.vIPIDevol;
        FTotalConfere = lRecalculado == t.vNF;
        FGrupoFiscal = 0;
        if (lItens) {
            // The list must be built and accepted before an item is imported. The quantity test
            // below is the same as in ListarItens; keep them equal, because a skipped item has no
            // row in the list.
            ListarItens();
            for (int i = 0; i < n.Det.Count(); ++i)
                if (n.Det[i].Prod.qCom > Currency(0))
                    ImportarItem(i, ProdutoDoItem(i));
        }
        ImportarTotais();
        FMov_NotaFiscal->Gravar();
        FMov_NotaFiscal->SendToDB();
        lNota = FMov_NotaFiscal->Campo(S("ID"))->AsInteger();
    } catch (...) {
        // Drops the half-filled invoice, whichever step failed, and lets the caller see the
        // original exception.
        FMov_NotaFiscal->Cancelar();
        throw;
    }
    // Outside the try, because the invoice has already been sent to the database and a later
    // failure must not cancel it.
    Concluir(lNota, lNovoPedido);
    return lNota;
}

// Collects each supplier code whose entry code has no CFOP row, once per code, and asks for all of
// them in one dialog. The answers go into the loaded document itself. For instance, when 1949 is
// not registered the operator sees 5949, and an answer of 1102 replaces it in each item with that
// code.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::CfopsFaltando()
{
    TNFe &n = NFe();
    QStringList lFaltando;
    for (int i = 0; i < n.Det.Count(); ++i) {
        const QString lCfop = n.Det[i].Prod.CFOP;
        if (TOtr_NfeTerceiros_SetCfopFaltando::CfopID(ConverterCfopEntrada(lCfop, FEmpresaID)) == 0 &&
            !lFaltando.contains(lCfop))
            lFaltando << lCfop;
    }
    if (lFaltando.isEmpty() || !DialogoCfopFaltando())
        return;
    QHash<QString, QString> lDestinos;
    const int r = DialogoCfopFaltando()(lFaltando, lDestinos);
    // Cancelling throws, and Execute then drops the invoice. A result other than 1 or 2 goes on
    // with the codes untouched.
    if (r == 2)
        throw TExceptionValidacao(S("Operação Cancelada!"));
    if (r != 1)
        return;
    for (int i = 0; i < n.Det.Count(); ++i) {
        const auto d = lDestinos.constFind(n.Det[i].Prod.CFOP);
        if (d != lDestinos.constEnd() && !d.value().isEmpty())
            n.Det[i].Prod.CFOP = d.value();
    }
}

// Opens the new invoice record and fills it from the document. It needs FEmpresaID and
// FFornecedorID already resolved, and leaves the record open for the items and totals.
void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::PreencherCabecalho(qint32 pNovoPedido)
{
    Q_UNUSED(pNovoPedido);
    TNFe &n = NFe();
    TMov_NotaFiscal *nf = FMov_NotaFiscal;
    const auto F = [nf](const char *c) { return nf->Campo(S(c)); };
    nf->Incluir();
    // Falls back to the purchase type with the lowest ID. The resolved value, not FTipoPedidoID,
    // also decides ENTRADA_SAIDA below.
    qint32 lTipoPedido = FTipoPedidoID;
    if (lTipoPedido == 0)
        lTipoPedido = Inteiro(Ler("select first 1 ID from TIPO_PEDIDO where TIPO = :P1 order by ID",
                                  {Variant(int(TpPedTp_Compra))}));
    F("FK_TIPO_PEDIDO")->SetAsVariant(lTipoPedido == 0 ? Variant::Null() : Variant(lTipoPedido));
    F("FK_EMPRESA")->SetAsInteger(FEmpresaID);
    F("FK_CADASTRO")->SetAsInteger(FFornecedorID);
    F("CALCULO_TIPO")->SetAsInteger(1);
    F("EMISSAO_TIPO")->SetAsInteger(1);
    F("ENTRADA_SAIDA")->SetAsVariant(Ler("select ESTOQUE_ENTRADA_SAIDA from TIPO_PEDIDO where ID = :P1",
                                         {Variant(lTipoPedido)}));
    F("TOTAL_ICMS_SN_VALOR")->SetAsFloat(0);
    if (n.Ide.cMunFGIBS != 0)
        F("CMUNFGIBS")->SetAsInteger(n.Ide.cMunFGIBS);
    if (!n.Avulsa.CNPJ.trimmed().isEmpty())
        F("NFE_FORMA_EMISSAO_STATUS")->SetAsInteger(6);
    if (FPedidoID != 0)
        F("FK_PEDIDO")->SetAsInteger(FPedidoID);

    // Must come before the header's CFOP is read, since it may replace the code of the first item,
    // from which FK_CFOP is taken.
    CfopsFaltando();
    const qint32 lCfop = n.Det.Count() > 0
                             ? TOtr_NfeTerceiros_SetCfopFaltando::CfopID(ConverterCfopEntrada(n.Det[0].Prod.CFOP, FEmpresaID))
                             : 0;
    if (lCfop != 0)
        F("FK_CFOP")->SetAsInteger(lCfop);

    F("FK_TRANSPORTADORA")->SetAsVariant(FTransportadoraID == 0 ? Variant::Null() : Variant(FTransportadoraID));
    F("NRO_NOTA")->SetAsInteger(n.Ide.nNF);
    F("SERIE")->SetAsString(QString::number(n.Ide.serie));
    F("DATA_HORA_EMISSAO")->SetAsDateTime(n.Ide.dEmi);
    if (n.Ide.indFinal == cfConsumidorFinal)
        F("OPERACAO_FINALIDADE")->SetAsInteger(1);
    // The entry is the moment of the import, not the document's date.
    F("DATA_HORA_SAIDA_ENTRADA")->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    // Copied from the two date-time fields, so both must be set first.
    F("DATA_EMISSAO")->SetAsVariant(F("DATA_HORA_EMISSAO")->AsVariant());
    F("DATA_SAIDA_ENTRADA")->SetAsVariant(F("DATA_HORA_SAIDA_ENTRADA")->AsVariant());
    // A zero date means the document gave none, and the field is then left alone.
    if (n.Ide.dSaiEnt != 0)
        F("DATA_COMPETENCIA")->SetAsDateTime(n.Ide.dSaiEnt);
    F("MODELO_DOC_FISCAL")->SetAsInteger(24);
    F("NOTA_FISCAL_ENDERECO_ENTREGA")->SetAsInteger(1);
    // Only these two freight modes are translated; the others leave the field as Incluir set it.
    if (n.Transp.modFrete == mfContaEmitente)
        F("FRETE_POR_CONTA")->SetAsInteger(1);
    else if (n.Transp.modFrete == mfContaDestinatario)
        F("FRETE_POR_CONTA")->SetAsInteger(2);
    F("PLACA")->SetAsString(n.Transp.veicTransp.placa);
    F("PLACA_UF")->SetAsString(n.Transp.veicTransp.UF);
    F("TRANSPORTADORA_ANTT")->SetAsString(n.Transp.veicTransp.RNTC);
    if (n.Transp.Vol.Count() > 0) {
        const TVolCollectionItem &v = n.Transp.Vol[0];
        F("TOTAL_PESO_BRUTO")->SetAsCurrency(v.pesoB);
        F("TOTAL_PESO_LIQUIDO")->SetAsCurrency(v.pesoL);
        F("ESPECIE")->SetAsString(v.esp);
        F("QUANTIDADE")->SetAsInteger(v.qVol);
        F("MARCA")->SetAsString(v.marca);
        if (!v.nVol.isEmpty())
            F("NUMERO_COLETA")->SetAsString(v.nVol);
    }
}

void TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::ListarItens()
{
    TNFe &n = NFe();
    // The list of an earlier run is destroyed here, so a pointer taken from ListaProdutos() does
    // not survive another import. The new one is kept after the screen closes.
    delete FLista;
    FLista = new TOtr_NotaFiscalVerificaListaProdutos(this);
    FLista->SetEmpresaID(FEmpresaID);
    TAbsMemDataSet *d = FLista->TmpDtSetItem;
    const auto C = [d](const char *c) { return d->FieldByName(S(c)); };
    for (int i = 0; i < n.Det.Count(); ++i) {
        const TProd &p = n.Det[i].Prod;
        if (!(p.qCom > Currency(0)))
            continue;
        const TICMS &icms = n.Det[i].Imposto.ICMS;
        // The cut to 50 characters comes before the searches, so the stored codes are compared
        // with the shortened text.
        const QString lCodigo = GetCodigoProduto(0, i).left(50);
        d->Append();
        // The document's index is stored because row positions can differ: with items 0, 1 and 2
        // and no quantity in item 1, the second row carries 2.
        C("SEQUENCIA_XML")->SetAsInteger(i);
        C("CODIGO_PRODUTO_XML")->SetAsString(lCodigo);
        C("DESCRICAO_PRODUTO_XML")->SetAsString(p.xProd.left(80));
        C("PERCENTUAL_ICMS_XML")->SetAsFloat(icms.pICMS.ToDouble());
        C("PERCENTUAL_IVA_XML")->SetAsFloat(icms.pMVAST.ToDouble());
        C("CLASSIFICACAO_FISCAL_XML")->SetAsString(p.NCM);
        C("PERCENTUAL_ICMS_BASE")->SetAsFloat(icms.pICMS.ToDouble());
        C("UNIDADE_XML")->SetAsString(p.uCom.toUpper().left(50));
        C("QTDE_XML")->SetAsFloat(p.qCom.ToDouble());
        // The guess: this supplier's code first, then (unless only supplier codes count)
        // a barcode or a reference. The list follows the product's first barcode.
        qint32 lProduto = Inteiro(Ler("select first 1 FK_PRODUTO from PRODUTO_FORNECEDOR where NRO_FABRICANTE = :P1 "
                                      "and FK_FORNECEDOR = :P2",
                                      {Variant(lCodigo), Variant(FFornecedorID)}));
        if (lProduto == 0 && FTipoImportacaoProduto != TpImp_cProdFab) {
            lProduto = Inteiro(Ler("select first 1 FK_PRODUTO from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :P1",
                                   {Variant(lCodigo)}));
            if (lProduto == 0)
                lProduto = Inteiro(Ler("select first 1 ID from PRODUTO where REFERENCIA = :P1", {Variant(lCodigo)}));
        }
        if (lProduto != 0)
            C("CODIGO_PRODUTO_BASE")->SetAsString(TOtr_NotaFiscalVerificaListaProdutos::CodigoBarraDoProduto(lProduto));
        if (C("CODIGO_PRODUTO_BASE")->AsString().isEmpty()) {
            C("DESCRICAO_PRODUTO_BASE")->SetAsString(S("PRODUTO NOVO"));
            C("UNIDADE_PRODUTO")->SetAsString(p.uCom.toUpper().left(50));
        }
        d->Post();
    }
    d->First();
    // An empty list skips the screen. A refusal throws, and Execute cancels the invoice.
    if (!d->IsEmpty() && !FLista->VerificaProduto())
        throw TExceptionValidacao(S("Importação cancelada pelo usuário!"));
}
