// The items: det, prod and the lists and small groups that belong to the item or the product.
#include "TNFeXmlWriter.h"
#include "TPZ_String.h"

#include "DOZuChaveAcesso.h"
#include "DOZuDFeConversao.h"
#include "DOZuValidadorCampos.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TDOZuValidador.h"

namespace {

const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
// The trailing space separates the text from the limit that each caller appends, as in kMaximo +
// "990".
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
const QString kHomologacao = QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// The tolerance absorbs the rounding of decimal versions held in a double, so a value a hair below
// 4.00 still selects the 4.00 rules.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// Keeps the list order and does not empty the list; the builders clear it when they are called
// again.
void Anexar(TDOZuXmlNode *APai, const TDOZuXmlNodeArray &ALista)
{
    for (TDOZuXmlNode *no : ALista)
        APai->AppendChild(no);
}

} // namespace

// Builds one det node per item. The sub-builders receive the index instead of the item and read
// FNFe->Det again, so the collection must not be reordered or resized while the loop runs.
void TNFeXmlWriter::CriarListaDet(TDOZuXmlNodeArray &AResult)
{
    // Not const, because CriarGrupoProd may change the product while it writes it.
    TDetCollection &det = FNFe->Det;
    AResult.clear();
    AResult.reserve(det.Count());
    for (int i = 0; i < det.Count(); ++i) {
        const TDetCollectionItem &item = det[i];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("det"));
        // The number comes from the data, not from the loop position. The first entry gets nItem 1
        // only if the caller numbered it so.
        no->SetAttribute(QStringLiteral("nItem"), QString::number(item.Prod.nItem));
        no->AppendChild(CriarGrupoProd(i));
        no->AppendChild(CriarGrupoImposto(i));
        // A zero or negative pDevol leaves the returned tax group out.
        if (item.pDevol > Currency())
            no->AppendChild(CriarGrupoImpostoDevol(i));
        AddNodeEm(no, tcStr, QStringLiteral("V01"), QStringLiteral("infAdProd"), 1, 500, 0, item.infAdProd,
                  QStringLiteral("Informações adicionais do Produto"));
        // CriarGrupoObsItem returns nullptr for an item without observations, and the result is
        // passed on unchecked, so this line depends on AppendChild accepting a null pointer. The
        // same holds for the referenced document below.
        no->AppendChild(CriarGrupoObsItem(i));
        AddNodeEm(no, tcDe2, QStringLiteral("V01"), QStringLiteral("vItem"), 1, 15, 0, item.vItem,
                  QStringLiteral("Valor total do Item"));
        no->AppendChild(CriarGrupoDFeReferenciado(item.DFeReferenciado));
        AResult.append(no);
    }
    // The check comes after the loop: 991 items give one alert and 991 det nodes.
    if (det.Count() > 990)
        RegistrarAlerta(QStringLiteral("H02"), QStringLiteral("nItem"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("990"));
}

// Writes the product element by element in layout order, choosing the parts by layout version. The
// reference is not const on purpose: the barcodes and the description of a test document may be
// replaced in FNFe itself, so code that reads the product afterwards sees the replaced values. A
// second run gives the same result.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoProd(int Idx)
{
    TProd &prod = FNFe->Det[Idx].Prod;
    const TIde &ide = FNFe->Ide;
    const double versao = Versao();
    const bool v400 = AoMenos(versao, 4.00);
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("prod"));

    // From 4.00 an item without barcode says so; the rule took effect after 1 December 2018.
    const auto semGtin = [&](QString &ACampo) {
        // DateOf drops the time of day, so the comparison works on whole days: an issue at 23:00
        // on 1 December 2018 keeps the empty barcode, and one at 00:10 on the 2nd gets the text. A
        // filled barcode is never replaced.
        if (v400 && Trim(ACampo).isEmpty() && DateOf(ide.dEmi) > EncodeDate(2018, 12, 1))
            ACampo = QStringLiteral("SEM GTIN");
    };
    // Checks a barcode after it has been written. The validator returns the error text, empty when
    // the code is good, and that text goes unchanged into the alert.
    const auto conferirGtin = [this](const QString &ACampo, const QString &AID, const QString &ATag, const QString &ADescricao) {
        // The literal that semGtin stores is not a barcode and would fail the check, so it is
        // skipped, as is an empty field.
        if (ACampo == QLatin1String("SEM GTIN") || ACampo.isEmpty())
            return;
        const QString erro = ValidarGTIN(ACampo);
        if (!erro.isEmpty())
            RegistrarAlerta(AID, ATag, ADescricao, erro);
    };

    AddNodeEm(no, tcStr, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, prod.cProd,
              QStringLiteral("Código do produto ou serviço"));
    // Has to run before the element is written, otherwise the XML would carry the empty value and
    // only the data would change.
    semGtin(prod.cEAN);
    const QString descEAN = QStringLiteral("Código de Barra do Item");
    AddNodeEm(no, tcStr, QStringLiteral("I03"), QStringLiteral("cEAN"), 0, 14, 1, prod.cEAN, descEAN);
    conferirGtin(prod.cEAN, QStringLiteral("I03"), QStringLiteral("cEAN"), descEAN);
    AddNodeEm(no, tcStr, QStringLiteral("I03a"), QStringLiteral("cBarra"), 3, 30, 0, prod.cBarra,
              QStringLiteral("Código de Barras próprio ou de terceiros"));

    // In the test environment the first item's description is replaced by the fixed warning. Model
    // 65 always gets it, model 55 only with the tiSimplificadoTipo2 print format. Item 2 and later
    // keep their own description.
    if (prod.nItem == 1 && ide.tpAmb == taHomologacao
        && (ide.modelo == 65 || (ide.modelo == 55 && ide.tpImp == tiSimplificadoTipo2)))
        prod.xProd = kHomologacao;
    AddNodeEm(no, tcStr, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1, prod.xProd,
              QStringLiteral("Descrição do Produto ou Serviço"));
    // The occurrence argument goes from 0 to 1 at version 2.00, so NCM is treated as optional only
    // in older layouts.
    AddNodeEm(no, tcStr, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, AoMenos(versao, 2.00) ? 1 : 0, prod.NCM,
              QStringLiteral("Código NCM"));

    // This one list carries NVE, gCred, DI, detExport and rastro in turn. Each is appended right
    // after it is built, because the next builder clears the list.
    TDOZuXmlNodeArray lista;
    CriarListaNVE(lista, Idx);
    Anexar(no, lista);

    // The result of GetNumber, not the raw field, is what gets tested and written in both version
    // branches.
    const QString cest = TPZ_String::GetNumber(prod.CEST);
    const QString descCEST = QStringLiteral("Código Identificador da Substitução Tributária");
    if (v400) {
        // The scale indicator and the manufacturer's CNPJ depend on the CEST: without one they are
        // skipped, even when filled in.
        if (!cest.isEmpty()) {
            AddNodeEm(no, tcStr, QStringLiteral("I05c"), QStringLiteral("CEST"), 7, 7, 1, cest, descCEST);
            AddNodeEm(no, tcStr, QStringLiteral("I05d"), QStringLiteral("indEscala"), 1, 1, 0,
                      IndEscalaToStr(prod.indEscala), QStringLiteral("Indicador de Escala de Produção"));
            AddNodeEm(no, tcStr, QStringLiteral("I05e"), QStringLiteral("CNPJFab"), 14, 14, 0, prod.CNPJFab,
                      QStringLiteral("CNPJ do Fabricante da Mercadoria"));
        }
        // The benefit code and the presumed credits stand outside the CEST condition, so an item
        // without CEST can still have them.
        AddNodeEm(no, tcStr, QStringLiteral("I05f"), QStringLiteral("cBenef"), 8, 10, 0, prod.cBenef,
                  QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item"));
        CriarListaGCred(lista, Idx);
        Anexar(no, lista);
    } else {
        // Before 4.00 the CEST goes out alone, under another identifier and as an optional
        // element.
        AddNodeEm(no, tcStr, QStringLiteral("I05w"), QStringLiteral("CEST"), 7, 7, 0, cest, descCEST);
    }
    AddNodeEm(no, tcStr, QStringLiteral("I06"), QStringLiteral("tpCredPresIBSZFM"), 1, 1, 0,
              TpCredPresIBSZFMToStr(prod.tpCredPresIBSZFM),
              QStringLiteral("Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM"));
    AddNodeEm(no, tcStr, QStringLiteral("I06"), QStringLiteral("EXTIPI"), 2, 3, 0, prod.EXTIPI, QStringLiteral("EX_TIPI"));
    AddNodeEm(no, tcEsp, QStringLiteral("I08"), QStringLiteral("CFOP"), 4, 4, 1, TPZ_String::GetNumber(prod.CFOP), QStringLiteral("CFOP"));
    AddNodeEm(no, tcStr, QStringLiteral("I09"), QStringLiteral("uCom"), 1, 6, 1, prod.uCom, QStringLiteral("Unidade Comercial"));
    AddNodeEm(no, tcDe4, QStringLiteral("I10"), QStringLiteral("qCom"), 0, 15, 1, prod.qCom, QStringLiteral("Quantidade Comercial"));
    AddNodeEm(no, FormatoValor10ou4, QStringLiteral("I10a"), QStringLiteral("vUnCom"), 0, 21, 1, prod.vUnCom,
              QStringLiteral("Valor Unitário de Comercialização"));
    AddNodeEm(no, tcDe2, QStringLiteral("I11"), QStringLiteral("vProd"), 0, 15, 1, prod.vProd,
              QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
    // The taxable barcode is handled apart from the commercial one. If only cEAN is filled,
    // cEANTrib still becomes "SEM GTIN" under the same version and date conditions.
    semGtin(prod.cEANTrib);
    const QString descEANTrib = QStringLiteral("Código de Barra do Item Tributação");
    AddNodeEm(no, tcStr, QStringLiteral("I12"), QStringLiteral("cEANTrib"), 0, 14, 1, prod.cEANTrib, descEANTrib);
    conferirGtin(prod.cEANTrib, QStringLiteral("I12"), QStringLiteral("cEANTrib"), descEANTrib);
    AddNodeEm(no, tcStr, QStringLiteral("I12a"), QStringLiteral("cBarraTrib"), 3, 30, 0, prod.cBarraTrib,
              QStringLiteral("Código de Barras próprio ou de terceiros (Tributação)"));
    AddNodeEm(no, tcStr, QStringLiteral("I13"), QStringLiteral("uTrib"), 1, 6, 1, prod.uTrib, QStringLiteral("Unidade Tributável"));
    AddNodeEm(no, tcDe4, QStringLiteral("I14"), QStringLiteral("qTrib"), 0, 15, 1, prod.qTrib, QStringLiteral("Quantidade Tributável"));
    AddNodeEm(no, FormatoValor10ou4, QStringLiteral("I14a"), QStringLiteral("vUnTrib"), 0, 21, 1, prod.vUnTrib,
              QStringLiteral("Valor unitário de Tributação"));
    AddNodeEm(no, tcDe2, QStringLiteral("I15"), QStringLiteral("vFrete"), 0, 15, 0, prod.vFrete, QStringLiteral("Valor Total do Frete"));
    AddNodeEm(no, tcDe2, QStringLiteral("I16"), QStringLiteral("vSeg"), 0, 15, 0, prod.vSeg, QStringLiteral("Valor Total do Seguro"));
    AddNodeEm(no, tcDe2, QStringLiteral("I17"), QStringLiteral("vDesc"), 0, 15, 0, prod.vDesc, QStringLiteral("Valor do desconto"));
    AddNodeEm(no, tcDe2, QStringLiteral("I17a"), QStringLiteral("vOutro"), 0, 15, 0, prod.vOutro,
              QStringLiteral("Outras Despesas Acessórias"));
    // The indicator exists in the output only from version 2.00 on; older layouts skip it.
    if (AoMenos(versao, 2.00))
        AddNodeEm(no, tcStr, QStringLiteral("I17b"), QStringLiteral("indTot"), 1, 1, 1, IndicadorTotalToStr(prod.IndTot),
                  QStringLiteral("Indicador de soma no total da NFe"));
    // Written only for an explicit yes. Any other value leaves the element out instead of writing
    // a no.
    if (v400 && prod.indBemMovelUsado == tieSim)
        AddNodeEm(no, tcStr, QStringLiteral("I17c"), QStringLiteral("indBemMovelUsado"), 1, 1, 1,
                  IndicadorExParaTexto(prod.indBemMovelUsado),
                  QStringLiteral("Indicador de fornecimento de bem móvel usado"));
    // Import declarations come before the export details, and both before the order number,
    // because the append order fixes the element order.
    CriarListaDI(lista, Idx);
    Anexar(no, lista);
    CriarListaDetExport(lista, Idx);
    Anexar(no, lista);
    AddNodeEm(no, tcStr, QStringLiteral("I30"), QStringLiteral("xPed"), 1, 15, 0, prod.xPed, QStringLiteral("Pedido"));
    AddNodeEm(no, tcStr, QStringLiteral("I31"), QStringLiteral("nItemPed"), 1, 6, 0, TPZ_String::GetNumber(prod.nItemPed),
              QStringLiteral("Item do Pedido de Compra da DI – adição"));
    AddNodeEm(no, tcStr, QStringLiteral("I70"), QStringLiteral("nFCI"), 36, 36, 0, prod.nFCI,
              QStringLiteral("Número de Controle da FCI"));
    // For older versions the batches are not even built, so they raise no alerts either.
    if (v400) {
        CriarListaRastro(lista, Idx);
        Anexar(no, lista);
    }
    // The call does the work as well as giving the answer: it may attach a product-specific group
    // to the node, and nRECOPI is written only when it returns false. Moving or repeating the call
    // would change the XML.
    if (!AnexarGrupoEspecifico(no, Idx))
        AddNodeEm(no, tcStr, QStringLiteral("L109"), QStringLiteral("nRECOPI"), 20, 20, 0, prod.nRECOPI,
                  QStringLiteral("Número do RECOPI"));
    // Stands outside the condition above, so a filled number is checked even when it was not
    // written because of a specific group.
    if (!Trim(prod.nRECOPI).isEmpty() && !ValidarNumeroRECOPI(prod.nRECOPI))
        RegistrarAlerta(QStringLiteral("L109"), QStringLiteral("nRECOPI"), QStringLiteral("Número do RECOPI"), kConteudoInvalido);
    return no;
}

// Builds the NVE codes as loose elements without a wrapper. AddNode is used here because the nodes
// have no parent yet; CriarGrupoProd appends them to prod.
void TNFeXmlWriter::CriarListaNVE(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TNVECollection &lista = FNFe->Det[Idx].Prod.NVE;
    const QString descricao = QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística");
    AResult.clear();
    for (const TNVECollectionItem &item : lista) {
        AResult.append(AddNode(tcStr, QStringLiteral("I05a"), QStringLiteral("NVE"), 6, 6, 0, item.NVE, descricao));
        // Each code is checked by itself, so two bad codes raise two alerts. The node is already
        // in the result and stays there.
        if (!ValidarCodigoNVE(item.NVE))
            RegistrarAlerta(QStringLiteral("I05a"), QStringLiteral("NVE"), descricao, kConteudoInvalido);
    }
    if (lista.Count() > 8)
        RegistrarAlerta(QStringLiteral("I05a"), QStringLiteral("NVE"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("8"));
}

// Builds one gCred group per presumed credit. CriarGrupoProd calls it only from version 4.00 on.
void TNFeXmlWriter::CriarListaGCred(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TCredPresumidoCollection &lista = FNFe->Det[Idx].Prod.CredPresumido;
    AResult.clear();
    for (const TCredPresumidoCollectionItem &item : lista) {
        TDOZuXmlNode *no = CreateElement(QStringLiteral("gCred"));
        AddNodeEm(no, tcStr, QStringLiteral("I05h"), QStringLiteral("cCredPresumido"), 8, 10, 1, item.cCredPresumido,
                  QStringLiteral("Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"));
        // The maximum size must move together with the number format: two more decimals need two
        // more characters, hence 7 instead of 5. For example, 12.34 has 5 characters and 12.3456
        // has 7.
        AddNodeEm(no, FormatoValor4ou2, QStringLiteral("I05i"), QStringLiteral("pCredPresumido"), 1, FpUsar_tcDe4 ? 7 : 5, 1,
                  item.pCredPresumido, QStringLiteral("Percentual do Crédito Presumido"));
        AddNodeEm(no, tcDe2, QStringLiteral("I05j"), QStringLiteral("vCredPresumido"), 1, 15, 1, item.vCredPresumido,
                  QStringLiteral("Valor do Crédito Presumido"));
        AResult.append(no);
    }
    // The alert carries the identifier of the group, not of one of its fields, since it concerns
    // the number of gCred nodes: a fifth one triggers it.
    if (lista.Count() > 4)
        RegistrarAlerta(QStringLiteral("I05g"), QStringLiteral("gCred"), QStringLiteral("Quantidade de Documento Fiscal"),
                        kMaximo + QStringLiteral("4"));
}

// Builds the import declarations of one item, each with its own additions nested inside. The loop
// uses an index because CriarListaAdi needs the position of the declaration to find it again.
void TNFeXmlWriter::CriarListaDI(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TDICollection &lista = FNFe->Det[Idx].Prod.DI;
    const bool v300 = AoMenos(Versao(), 3.00);
    AResult.clear();
    for (int d = 0; d < lista.Count(); ++d) {
        const TDICollectionItem &di = lista[d];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("DI"));
        AddNodeEm(no, tcStr, QStringLiteral("I19"), QStringLiteral("nDI"), 1, 15, 1, di.nDi,
                  QStringLiteral("Numero do Documento de Importação DI/DSI/DA"));
        AddNodeEm(no, tcDat, QStringLiteral("I20"), QStringLiteral("dDI"), 10, 10, 1, Variant::FromDate(di.dDi),
                  QStringLiteral("Data de registro da DI/DSI/DA"));
        AddNodeEm(no, tcStr, QStringLiteral("I21"), QStringLiteral("xLocDesemb"), 1, 60, 1, di.xLocDesemb,
                  QStringLiteral("Local de Desembaraço"));
        const QString descUF = QStringLiteral("Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
        AddNodeEm(no, tcStr, QStringLiteral("I22"), QStringLiteral("UFDesemb"), 2, 2, 1, di.UFDesemb, descUF);
        // The clearance state is mandatory, so it is checked without asking first whether it is
        // filled.
        if (!ValidarSiglaUF(di.UFDesemb))
            RegistrarAlerta(QStringLiteral("I22"), QStringLiteral("UFDesemb"), descUF, kConteudoInvalido);
        AddNodeEm(no, tcDat, QStringLiteral("I23"), QStringLiteral("dDesemb"), 10, 10, 1, Variant::FromDate(di.dDesemb),
                  QStringLiteral("Data do Desembaraço Aduaneiro"));
        // These elements belong to the layout from 3.00 on. For older versions the whole block is
        // skipped, including the check of the third party's state.
        if (v300) {
            AddNodeEm(no, tcStr, QStringLiteral("I23a"), QStringLiteral("tpViaTransp"), 2, 2, 1,
                      TipoViaTranspToStr(di.tpViaTransp), QStringLiteral("Via de Transporte Internacional"));
            // The AFRMM amount is required only for sea transport: tvMaritima passes 1 as the
            // occurrence, every other route passes 0.
            AddNodeEm(no, tcDe2, QStringLiteral("I23b"), QStringLiteral("vAFRMM"), 0, 15,
                      di.tpViaTransp == tvMaritima ? 1 : 0, di.vAFRMM, QStringLiteral("Valor da AFRMM"));
            AddNodeEm(no, tcStr, QStringLiteral("I23c"), QStringLiteral("tpIntermedio"), 1, 1, 1,
                      TipoIntermedioToStr(di.tpIntermedio), QStringLiteral("Forma de Importação"));
            no->AppendChild(AddElementoCNPJCPF(QStringLiteral("I23d"), QStringLiteral("I23d1"), di.CNPJ, false, true));
            AddNodeEm(no, tcStr, QStringLiteral("I23e"), QStringLiteral("UFTerceiro"), 2, 2, 0, di.UFTerceiro,
                      QStringLiteral("Sigla da UF"));
            // Unlike UFDesemb, this state is optional, so an empty value is accepted and only a
            // filled one is checked.
            if (!di.UFTerceiro.isEmpty() && !ValidarSiglaUF(di.UFTerceiro))
                RegistrarAlerta(QStringLiteral("I23e"), QStringLiteral("UFTerceiro"), QStringLiteral("Sigla da UF"), kConteudoInvalido);
        }
        AddNodeEm(no, tcStr, QStringLiteral("I24"), QStringLiteral("cExportador"), 1, 60, 1, di.cExportador,
                  QStringLiteral("Código do exportador"));
        // A separate list for each declaration. AResult is still collecting the DI nodes, and
        // CriarListaAdi clears whatever list it receives, so passing AResult would lose the
        // declarations already built.
        TDOZuXmlNodeArray adis;
        CriarListaAdi(adis, Idx, d);
        Anexar(no, adis);
        AResult.append(no);
    }
    if (lista.Count() > 100)
        RegistrarAlerta(QStringLiteral("I18"), QStringLiteral("DI"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("100"));
}

// Builds the additions of one declaration. Idx selects the item and IdxDI the declaration within
// it; neither is range-checked here, so both must come from a loop over the same collections.
void TNFeXmlWriter::CriarListaAdi(TDOZuXmlNodeArray &AResult, int Idx, int IdxDI)
{
    const TAdiCollection &lista = FNFe->Det[Idx].Prod.DI[IdxDI].adi;
    AResult.clear();
    for (const TAdiCollectionItem &adi : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("adi"));
        AddNodeEm(no, tcInt, QStringLiteral("I26"), QStringLiteral("nAdicao"), 1, 3, 0, adi.nAdicao,
                  QStringLiteral("Numero da Adição"));
        AddNodeEm(no, tcInt, QStringLiteral("I27"), QStringLiteral("nSeqAdic"), 1, 3, 1, adi.nSeqAdi,
                  QStringLiteral("Numero seqüencial do item dentro da adição"));
        AddNodeEm(no, tcStr, QStringLiteral("I28"), QStringLiteral("cFabricante"), 1, 60, 1, adi.cFabricante,
                  QStringLiteral("Fabricante"));
        AddNodeEm(no, tcDe2, QStringLiteral("I29"), QStringLiteral("vDescDI"), 0, 15, 0, adi.vDescDI,
                  QStringLiteral("Valor do desconto do item da DI – adição"));
        AddNodeEm(no, tcStr, QStringLiteral("I29a"), QStringLiteral("nDraw"), 9, 20, 0, adi.nDraw,
                  QStringLiteral("Número do Drawback"));
        // The drawback number is optional. Blank text passes without an alert; anything else has
        // to satisfy the validator.
        if (!Trim(adi.nDraw).isEmpty() && !ValidarNumeroDrawback(adi.nDraw))
            RegistrarAlerta(QStringLiteral("I29a"), QStringLiteral("nDraw"), QStringLiteral("Número do Drawback"), kConteudoInvalido);
        AResult.append(no);
    }
    if (lista.Count() > 999)
        RegistrarAlerta(QStringLiteral("I25"), QStringLiteral("adi"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("999"));
}

// Builds one detExport node per entry. A node may stay without children, since both the drawback
// number and the indirect export block are optional.
void TNFeXmlWriter::CriarListaDetExport(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TdetExportCollection &lista = FNFe->Det[Idx].Prod.detExport;
    AResult.clear();
    for (const TdetExportCollectionItem &item : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("detExport"));
        AddNodeEm(no, tcStr, QStringLiteral("I51"), QStringLiteral("nDraw"), 9, 20, 0, item.nDraw,
                  QStringLiteral("Número do Drawback"));
        if (!Trim(item.nDraw).isEmpty() && !ValidarNumeroDrawback(item.nDraw))
            RegistrarAlerta(QStringLiteral("I51"), QStringLiteral("nDraw"), QStringLiteral("Número do Drawback"), kConteudoInvalido);
        // Either the export registration or the access key opens the block. Once it is open, both
        // are written and checked, so an entry with only one of them still sends the empty one to
        // its validator.
        if (!item.nRE.isEmpty() || !item.chNFe.isEmpty()) {
            // AddChild creates the element already attached to detExport, so it needs no
            // AppendChild afterwards.
            TDOZuXmlNode *ind = no->AddChild(QStringLiteral("exportInd"));
            const QString descRE = QStringLiteral("Número do Registro de Exportação");
            AddNodeEm(ind, tcStr, QStringLiteral("I53"), QStringLiteral("nRE"), 0, 12, 1, item.nRE, descRE);
            if (!ValidarNumeroRE(item.nRE))
                RegistrarAlerta(QStringLiteral("I53"), QStringLiteral("nRE"), descRE, kConteudoInvalido);
            const QString descCh = QStringLiteral("Chave de acesso das NF-e referenciadas");
            // The element gets the result of DigitosDaChave, while the check below receives the
            // field as stored.
            AddNodeEm(ind, tcStr, QStringLiteral("I54"), QStringLiteral("chNFe"), 44, 44, 1, DigitosDaChave(item.chNFe), descCh);
            if (!ValidarChaveAcesso(item.chNFe))
                RegistrarAlerta(QStringLiteral("I54"), QStringLiteral("chNFe"), descCh, kConteudoInvalido);
            AddNodeEm(ind, tcDe4, QStringLiteral("I55"), QStringLiteral("qExport"), 0, 15, 1, item.qExport,
                      QStringLiteral("Qtde Exportada"));
        }
        AResult.append(no);
    }
    if (lista.Count() > 500)
        RegistrarAlerta(QStringLiteral("I50"), QStringLiteral("detExport"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("500"));
}

// Builds one rastro node per batch, with both dates always written. The aggregation code is the
// only optional element.
void TNFeXmlWriter::CriarListaRastro(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TRastroCollection &lista = FNFe->Det[Idx].Prod.rastro;
    AResult.clear();
    for (const TRastroCollectionItem &item : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("rastro"));
        AddNodeEm(no, tcStr, QStringLiteral("I81"), QStringLiteral("nLote"), 1, 20, 1, item.nLote,
                  QStringLiteral("Número do Lote do medicamento"));
        AddNodeEm(no, tcDe3, QStringLiteral("I82"), QStringLiteral("qLote"), 0, 11, 1, item.qLote,
                  QStringLiteral("Quantidade de produto no Lote do medicamento"));
        AddNodeEm(no, tcDat, QStringLiteral("I83"), QStringLiteral("dFab"), 10, 10, 1, Variant::FromDate(item.dFab),
                  QStringLiteral("Data de fabricação"));
        AddNodeEm(no, tcDat, QStringLiteral("I84"), QStringLiteral("dVal"), 10, 10, 1, Variant::FromDate(item.dVal),
                  QStringLiteral("Data de validade"));
        AddNodeEm(no, tcStr, QStringLiteral("I85"), QStringLiteral("cAgreg"), 1, 20, 0, item.cAgreg,
                  QStringLiteral("Código de Agregação"));
        AResult.append(no);
    }
    // Batches beyond the limit stay in the result; with 501 there is an alert and 501 nodes.
    if (lista.Count() > 500)
        RegistrarAlerta(QStringLiteral("I80"), QStringLiteral("rastro"), QStringLiteral("Numero do item"), kMaximo + QStringLiteral("500"));
}

// Groups the item's observations, at most one of each kind. Only the text counts: a field name
// without text does not create anything.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoObsItem(int Idx)
{
    const TDetCollectionItem &item = FNFe->Det[Idx];
    if (item.obsCont.xTexto.isEmpty() && item.obsFisco.xTexto.isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("obsItem"));
    // Each kind is tested again because the group may exist for the sake of the other one alone.
    if (!item.obsCont.xTexto.isEmpty())
        no->AppendChild(CriarGrupoObsContItem(item.obsCont));
    if (!item.obsFisco.xTexto.isEmpty())
        no->AppendChild(CriarGrupoObsFiscoItem(item.obsFisco));
    return no;
}

// Supplies the item-level identifiers to CriarGrupoObs, so an alert can be told apart from one
// about the document's own observations.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoObsContItem(const TobsItem &AObsItem)
{
    return CriarGrupoObs(AObsItem, QStringLiteral("obsCont"), QStringLiteral("VA03"), QStringLiteral("VA04"));
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoObsFiscoItem(const TobsItem &AObsItem)
{
    return CriarGrupoObs(AObsItem, QStringLiteral("obsFisco"), QStringLiteral("VA06"), QStringLiteral("VA07"));
}

// Shared by the item's observations and those of infAdic. The tag and both identifiers are
// parameters, because the structure is the same and only the place in the layout differs.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoObs(const TobsItem &AObsItem, const QString &ATag, const QString &AIdAtributo,
                                           const QString &AIdTexto)
{
    TDOZuXmlNode *no = Document()->CreateElement(ATag);
    // The attribute receives the name untrimmed and uncut, while the checks below work on the
    // trimmed copy.
    no->SetAttribute(QStringLiteral("xCampo"), AObsItem.xCampo);
    const QString campo = Trim(AObsItem.xCampo);
    const QString descCampo = QStringLiteral("Identificação do Campo");
    // Surrounding blanks do not count: 20 characters between blanks pass, 21 raise the alert. The
    // limit is checked by hand because the name is an attribute and does not go through AddNodeEm.
    if (campo.size() > 20)
        RegistrarAlerta(AIdAtributo, QStringLiteral("xCampo"), descCampo, QStringLiteral("Tamanho maior que o máximo permitido"));
    if (campo.isEmpty())
        RegistrarAlerta(AIdAtributo, QStringLiteral("xCampo"), descCampo, QStringLiteral("Nenhum valor informado"));
    AddNodeEm(no, tcStr, AIdTexto, QStringLiteral("xTexto"), 1, 60, 1, AObsItem.xTexto, QStringLiteral("Conteúdo do Campo"));
    return no;
}

// Builds the reference to another fiscal document. The access key decides: an item number without
// a key returns nullptr.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoDFeReferenciado(const TDFeReferenciado &ADFeReferenciado)
{
    if (Trim(ADFeReferenciado.chaveAcesso).isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("DFeReferenciado"));
    const QString descricao = QStringLiteral("Chave de acesso do DF-e referenciado");
    AddNodeEm(no, tcStr, QStringLiteral("VB02"), QStringLiteral("chaveAcesso"), 44, 44, 1, ADFeReferenciado.chaveAcesso,
              descricao);
    // An invalid key is reported but stays in the XML, and the group is still returned to the
    // caller.
    if (!ValidarChaveAcesso(ADFeReferenciado.chaveAcesso))
        RegistrarAlerta(QStringLiteral("VB02"), QStringLiteral("chaveAcesso"), descricao, kConteudoInvalido);
    AddNodeEm(no, tcInt, QStringLiteral("VB03"), QStringLiteral("nItem"), 1, 3, 0, ADFeReferenciado.nItem,
              QStringLiteral("Numero do item"));
    return no;
}
