/*
 * Ties a DANFE renderer to its NF-e component, works out the folder for its PDFs, and turns fields
 * of a document into the text and amounts to be printed. The link is kept on both sides: setting
 * it here also informs the old and the new component. The text methods take their line-break sign
 * from the linked component's settings, so their result can change once a component is linked.
 * Item methods look their item up through one bounds-checked helper and answer an unknown number
 * with an empty text or zero. Public option fields switch parts of the output on and off, and are
 * read at each call.
 */
#include "DOZuDFeDANFeReport.h"

#include "EDOZuNFeException.h"
#include "TComponent.h"
#include "DateUtils.h"
#include "TDOZuValidador.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "dznConversao.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Turns the item number, which starts at 1, into an index into Det: 1 gives Det[0], while 0 or
// Count() + 1 gives nullptr. Callers must test the result before using it.
const TDetCollectionItem *Item(const TNFe &ANFe, int ANItem)
{
    return ANItem >= 1 && ANItem <= ANFe.Det.Count() ? &ANFe.Det[ANItem - 1] : nullptr;
}

}  // namespace

TDOZuDFeDANFeReport::~TDOZuDFeDANFeReport()
{
    // The component's pointer to this report is a QPointer and clears itself.
    FDOZuNFe = nullptr;
}

void TDOZuDFeDANFeReport::SetDOZuNFe(TComponent *AValue)
{
    if (AValue == FDOZuNFe)
        return;
    // The cast gives null both for a null argument and for a wrong type, so AValue is tested too:
    // null unlinks, a wrong type throws before the present link has been touched.
    auto *lNFe = dynamic_cast<TDOZuNFe *>(AValue);
    if (AValue && !lNFe)
        throw EDOZuNFeException(QStringLiteral("DOZuDANFE.NFE deve ser do tipo TDOZuNFe"));
    // The field is changed before either component is told. If SetDANFE calls back here with the
    // same component, the equality test at the top ends the recursion.
    TDOZuNFe *lAnterior = FDOZuNFe;
    FDOZuNFe = lNFe;
    if (lAnterior && lAnterior->DANFE() == this)
        lAnterior->SetDANFE(nullptr);
    if (lNFe && lNFe->DANFE() != this)
        lNFe->SetDANFE(this);
}

void TDOZuDFeDANFeReport::EsquecerDOZuNFe(const TDOZuNFe *AComponente)
{
    // The comparison keeps a component that was replaced earlier from clearing the link to its
    // successor.
    if (FDOZuNFe == AComponente)
        FDOZuNFe = nullptr;
}

void TDOZuDFeDANFeReport::ImprimirDANFECancelado(TNFe *ANFe)
{
    // Renderers see the cancellation through this field only while ImprimirDANFE runs, so a
    // renderer must read it during that call.
    Cancelada = true;
    try {
        ImprimirDANFE(ANFe);
    } catch (...) {
        Cancelada = false;
        throw;
    }
    Cancelada = false;
}

QString TDOZuDFeDANFeReport::NomeClasse() const
{
    // Applied to a polymorphic object, typeid gives the class of the actual renderer, so messages
    // raised here name the derived class.
    return NomeDaClasse(typeid(*this));
}

bool TDOZuDFeDANFeReport::IndiceIndividualDeUm() const
{
    const QString lNome = NomeClasse();
    return lNome == QLatin1String("TDOZuNFeDANFCEFR") || lNome == QLatin1String("TDOZuNFeDANFEFR");
}

void TDOZuDFeDANFeReport::NaoImplementado(const char *AOperacao) const
{
    throw EDOZuNFeException(QString::fromLatin1(AOperacao) + QStringLiteral(" não implementado em: ") + NomeClasse());
}

QString TDOZuDFeDANFeReport::CaractereQuebraDeLinha() const
{
    return FDOZuNFe ? FDOZuNFe->Configuracoes().WebServices().QuebradeLinha() : QStringLiteral("|");
}

QString TDOZuDFeDANFeReport::GetSeparadorPathPDF(const QString &APath)
{
    if (!FDOZuNFe || FDOZuNFe->NotasFiscais().Count() == 0)
        return APath;
    const TNotasFiscais &lNotas = FDOZuNFe->NotasFiscais();
    // The index is used as it stands unless the renderer counts from 1. In that case a value below
    // 1 is raised to 1 and stays so in the field; an index of 3 then selects lNotas[2]. An index
    // outside the list returns APath without sub-folders.
    int lIndice = FIndexImpressaoIndividual;
    if (IndiceIndividualDeUm()) {
        if (FIndexImpressaoIndividual < 1)
            FIndexImpressaoIndividual = 1;
        lIndice = FIndexImpressaoIndividual - 1;
    }
    if (lIndice < 0 || lIndice >= lNotas.Count())
        return APath;
    const TNFe &lNFe = lNotas[lIndice].NFe();
    auto &lArquivos = FDOZuNFe->Configuracoes().Arquivos();
    // The folder date is the issue date or the present moment, depending on the file settings.
    const TDateTime lData = lArquivos.EmissaoPathNFe() ? lNFe.Ide.dEmi : Now();
    QString lModelo;
    // Model 0 means the document has no model filled in, so the component's own model name is
    // used. Any other unlisted model leaves the name empty.
    if (lNFe.Ide.modelo == 55)
        lModelo = QStringLiteral("NFe");
    else if (lNFe.Ide.modelo == 65)
        lModelo = QStringLiteral("NFCe");
    else if (lNFe.Ide.modelo == 0)
        lModelo = FDOZuNFe->GetNomeModeloDFe();
    // The model name is passed twice: the second argument is blank unless AdicionarLiteral() is
    // on, the last one always carries it.
    return lArquivos.GetPath(APath, lArquivos.AdicionarLiteral() ? lModelo : QString(), lNFe.Emit.CNPJCPF, lNFe.Emit.IE,
                             lData, lModelo);
}

QString TDOZuDFeDANFeReport::SeparadorDetalhamentos() const
{
    return QuebraLinhaEmDetalhamentos ? kCRLF : QStringLiteral(" - ");
}

QString TDOZuDFeDANFeReport::ManterCodigo(const QString &scEAN, const QString &scProd) const
{
    // The product's own code is the fallback for a blank EAN and for the literal "SEM GTIN", which
    // is compared after trimming and with case respected.
    const QString lEan = scEAN.trimmed();
    if (!ImprimeCodigoEan || lEan.isEmpty() || lEan == QLatin1String("SEM GTIN"))
        return scProd.trimmed();
    return lEan;
}

QString TDOZuDFeDANFeReport::ManterNomeImpresso(const QString &sXNome, const QString &sXFant) const
{
    return ImprimeNomeFantasia && !sXFant.isEmpty() ? sXFant : sXNome;
}

QString TDOZuDFeDANFeReport::ManterUnidades(const QString &sUCom, const QString &sUTrib) const
{
    QString r = sUCom.trimmed();
    if (!sUTrib.trimmed().isEmpty())
        r += kCRLF + sUTrib.trimmed();
    return r;
}

QString TDOZuDFeDANFeReport::ManterQuantidades(double dQCom, double dQTrib) const
{
    QString r = FormatarQuantidade(dQCom, true);
    // The default of 0 for the taxable quantity therefore means a single line; a positive one goes
    // on a second line below the commercial quantity.
    if (dQTrib > 0)
        r += kCRLF + FormatarQuantidade(dQTrib, true);
    return r;
}

QString TDOZuDFeDANFeReport::ManterValoresUnitarios(double dVCom, double dVTrib) const
{
    QString r = FormatarValorUnitario(dVCom);
    if (dVTrib > 0)
        r += kCRLF + FormatarValorUnitario(dVTrib);
    return r;
}

QString TDOZuDFeDANFeReport::ManterInfAdFisco(const TNFe &ANFe) const
{
    QString lTexto = ANFe.InfAdic.infAdFisco;
    // Only one trailing CRLF is removed, and before the emptiness test, so a text made of nothing
    // else counts as empty.
    if (lTexto.endsWith(kCRLF))
        lTexto.chop(kCRLF.size());
    if (lTexto.isEmpty())
        return QString();
    const TInfAdic &i = ANFe.InfAdic;
    // A closing break is wanted only when another block of additional information follows. It is
    // not doubled if the text already ends with one.
    if (i.infCpl.isEmpty() && i.obsFisco.Count() == 0 && i.procRef.Count() == 0 && i.obsCont.Count() == 0)
        return lTexto;
    const QString lQuebra = CaractereQuebraDeLinha();
    return lTexto.endsWith(lQuebra) ? lTexto : lTexto + lQuebra;
}

QString TDOZuDFeDANFeReport::TrataDocumento(const QString &sCNPJCPF) const
{
    if (sCNPJCPF.isEmpty())
        return QString();
    // The length is counted on the text as given, so digits must come without punctuation: 14
    // characters are labelled CNPJ, any other length CPF.
    return (sCNPJCPF.size() == 14 ? QStringLiteral(" CNPJ: ") : QStringLiteral(" CPF: ")) + FormatarCNPJouCPF(sCNPJCPF);
}

QString TDOZuDFeDANFeReport::ManterinfAdProd(const TNFe &aNFE, int inItem) const
{
    const TDetCollectionItem *lItem = Item(aNFE, inItem);
    if (ExibeInforAdicProduto != infDescricao || !lItem)
        return QString();
    QString r = lItem->infAdProd.trimmed();
    const QString lQuebra = CaractereQuebraDeLinha();
    // Replacing an empty search text would insert the separator around every character, hence the
    // test. With "|" as the sign and " - " as separator, "a|b" becomes "a - b" and is returned as
    // " - a - b".
    if (!lQuebra.isEmpty())
        r.replace(lQuebra, SeparadorDetalhamentos(), Qt::CaseInsensitive);
    return r.isEmpty() ? r : SeparadorDetalhamentos() + r;
}

QString TDOZuDFeDANFeReport::ManterXPedNItemPed(const TNFe &aNFE, int inItem) const
{
    const TDetCollectionItem *lItem = Item(aNFE, inItem);
    if (!ImprimeXPedNItemPed || !lItem || (lItem->Prod.xPed.isEmpty() && lItem->Prod.nItemPed.isEmpty()))
        return QString();
    // The leading semicolon is a placeholder for the separator. With " - ", order 77 and item 5
    // give " - N.Pedido = 77  N.Item = 5"; semicolons inside the two fields are replaced as well.
    QString r = QStringLiteral(";N.Pedido = ") + lItem->Prod.xPed + QStringLiteral("  N.Item = ") + lItem->Prod.nItemPed;
    return r.replace(QLatin1Char(';'), SeparadorDetalhamentos());
}

QString TDOZuDFeDANFeReport::ManterXProd(const TNFe &aNFE, int inItem) const
{
    const TDetCollectionItem *lItem = Item(aNFE, inItem);
    if (!lItem)
        return QString();
    // Each addition brings its own leading separator, so an empty one leaves no stray separator
    // after the product name.
    return lItem->Prod.xProd + ManterinfAdProd(aNFE, inItem) + ManterXPedNItemPed(aNFE, inItem);
}

QString TDOZuDFeDANFeReport::ManterInfCompl(const TNFe &ANFe) const
{
    return ANFe.InfAdic.infCpl;
}

namespace {

// Joins the notes with the break sign and closes with one more break and a blank: A/x and B/y with
// "|" give "A: x|B: y| ". An empty list gives an empty text, without that ending.
template <class TLista>
QString Notas(const TLista &ANotas, const QString &AQuebra)
{
    if (ANotas.Count() == 0)
        return QString();
    QString r;
    for (int i = 0; i < ANotas.Count(); ++i) {
        r += ANotas[i].xCampo + QStringLiteral(": ") + ANotas[i].xTexto;
        if (i < ANotas.Count() - 1)
            r += AQuebra;
    }
    return r + AQuebra + QLatin1Char(' ');
}

}  // namespace

QString TDOZuDFeDANFeReport::ManterInfContr(const TNFe &ANFe) const
{
    return ImprimeInfContr ? Notas(ANFe.InfAdic.obsCont, CaractereQuebraDeLinha()) : QString();
}

QString TDOZuDFeDANFeReport::ManterObsFisco(const TNFe &ANFe) const
{
    return Notas(ANFe.InfAdic.obsFisco, CaractereQuebraDeLinha());
}

QString TDOZuDFeDANFeReport::ManterProcreferenciado(const TNFe &ANFe) const
{
    const TprocRefCollection &lProcessos = ANFe.InfAdic.procRef;
    if (lProcessos.Count() == 0)
        return QString();
    const QString lQuebra = CaractereQuebraDeLinha();
    QString r;
    for (int i = 0; i < lProcessos.Count(); ++i) {
        r += QStringLiteral("PROCESSO OU ATO CONCESSÓRIO Nº: ") + lProcessos[i].nProc + QStringLiteral(" - ORIGEM: ")
             + IndicadorProcessoToDescricao(lProcessos[i].indProc);
        if (i < lProcessos.Count() - 1)
            r += lQuebra;
    }
    // Same ending as in Notas, so the blocks can be joined in one way.
    return r + lQuebra + QLatin1Char(' ');
}

QString TDOZuDFeDANFeReport::ManterVprod(double dVProd, double dvDesc) const
{
    return FormatarBR(ImprimeTotalLiquido ? dVProd - dvDesc : dVProd, MascaraDeCasas(2));
}

QString TDOZuDFeDANFeReport::ManterCst(TdznCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const
{
    const bool lSimples = dCRT == crtSimplesNacional || dCRT == crtMEI;
    // Simples Nacional and MEI issuers print the CSOSN, except with the four CST codes listed
    // here, which are printed as CST whatever the regime. Other regimes always print the CST.
    if (!lSimples || dCST == cst02 || dCST == cst15 || dCST == cst53 || dCST == cst61)
        return PcnCSTIcmsParaTexto(dCST);
    return PcnCSOSNParaTexto(dCSOSN);
}

QString TDOZuDFeDANFeReport::ManterdvTotTrib(double dvTotTrib) const
{
    // With the option off a formatted zero is printed, not an empty text.
    return FormatarBR(ExibeTotalTributosItem ? dvTotTrib : 0, MascaraDeCasas(2));
}

double TDOZuDFeDANFeReport::CalcularValorLiquidoItem(const TNFe &ANFE, int ANItem,
                                                     TValorLiquidoFlag ATipoCalculo) const
{
    const TDetCollectionItem *lItem = Item(ANFE, ANItem);
    if (!lItem)
        return 0;
    const TProd &p = lItem->Prod;
    // Sums stay in Currency and become double only on return. With all flags, product 100,
    // discount 10, other costs 5, freight 8 and insurance 2 give 105; a relieved ICMS of 3, shown
    // as discount, lowers that to 102.
    Currency r = p.vProd;
    if (ATipoCalculo & TVLDesconto) {
        r -= p.vDesc;
        if (ExibeICMSDesoneradoComoDesconto)
            r -= lItem->Imposto.ICMS.vICMSDeson;
    }
    if (ATipoCalculo & TVLOutros)
        r += p.vOutro;
    if (ATipoCalculo & (TVLFrete | TVLSeguros))
        r += p.vFrete + p.vSeg;
    return r.ToDouble();
}

double TDOZuDFeDANFeReport::CalcularValorDescontoItem(const TNFe &ANFE, int ANItem) const
{
    const TDetCollectionItem *lItem = Item(ANFE, ANItem);
    if (!lItem)
        return 0;
    Currency r = lItem->Prod.vDesc;
    // The same option subtracts this amount in CalcularValorLiquidoItem; both must change together
    // or the printed discount no longer explains the net value.
    if (ExibeICMSDesoneradoComoDesconto)
        r += lItem->Imposto.ICMS.vICMSDeson;
    return r.ToDouble();
}

double TDOZuDFeDANFeReport::CalcularValorDescontoTotal(const TNFe &ANFE) const
{
    // Taken from the document's totals, not summed over the items.
    Currency r = ANFE.Total.ICMSTot.vDesc;
    if (ExibeICMSDesoneradoComoDesconto)
        r += ANFE.Total.ICMSTot.vICMSDeson;
    return r.ToDouble();
}
