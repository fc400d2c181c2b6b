/*
 * Loads an NF-e file into the component and tidies the fields that the importers read from it.
 * Execute has to run first: NFe() and GetCodigoProduto read the document it leaves in the
 * component, and NFe() throws when there is none.
 */
#include "notafiscal/TOtr_NfeXmlToNotaFiscal.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "Auxiliares.h"
#include "TDOZuNFe.h"
#include "TNotasFiscais.h"
#include "rtl/Windows1252.h"
#include "uT_TipoComumException.h"

TOtr_NfeXmlToNotaFiscal::TOtr_NfeXmlToNotaFiscal(TBaseOwner aOwner, TAbsDataBase *pBase)
    : TOtr_XmlToNotaFiscal(aOwner, pBase), FDoZuProprio(TDOZuDFe::Create<TDOZuNFe>())
{
    // FDoZu is only a view for users of the class; FDoZuProprio owns the component and frees it.
    FDoZu = FDoZuProprio.get();
}

// Defined here because the header only declares TDOZuNFe, and unique_ptr needs the complete type
// to delete it.
TOtr_NfeXmlToNotaFiscal::~TOtr_NfeXmlToNotaFiscal() = default;

TNFe &TOtr_NfeXmlToNotaFiscal::NFe() const
{
    if (FDoZu->NotasFiscais().IsEmpty())
        throw TExceptionValidacao(
            S("Não foi possível abrir o arquivo XML, verifique se o mesmo é um arquivo válido!"));
    return FDoZu->NotasFiscais().Items(0).NFe();
}

QString TOtr_NfeXmlToNotaFiscal::NormalizarPlaca(const QString &pPlaca)
{
    if (pPlaca.trimmed().size() < 7)
        return QString();
    QString p = pPlaca;
    // Dropped first, so a plate typed with its hyphen doesn't end up with two.
    p.remove(QLatin1Char('-'));
    return p.left(3) + S("-") + p.mid(3, 7);
}

QString TOtr_NfeXmlToNotaFiscal::CorrigirUnidade(const QString &pUnidade)
{
    // A character outside Windows-1252 proves the text wasn't made by misreading bytes in that
    // code page.
    if (!IsWindows1252(pUnidade))
        return pUnidade;
    auto lDecoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // "CXÃ\x81" goes back to the bytes 43 58 C3 81, which read as UTF-8 give "CXÁ". Plain ASCII
    // such as "UN" comes out unchanged. The Stateless flag makes a sequence cut off at the end
    // count as an error.
    const QString r = lDecoder(ToWindows1252(pUnidade));
    // Bytes that are no UTF-8 were a plain Windows-1252 text: it stays as read.
    return lDecoder.hasError() ? pUnidade : r;
}

qint32 TOtr_NfeXmlToNotaFiscal::Execute()
{
    TNotasFiscais &lNotas = FDoZu->NotasFiscais();
    // Emptied first, since NFe() takes item 0 and would otherwise answer with a document loaded
    // earlier.
    lNotas.Clear();
    bool lCarregou = false;
    // A file that cannot be opened is the component's own error.
    if (!QFileInfo(FFileName).isFile())
        lNotas.LoadFromFile(FFileName, false);
    try {
        lCarregou = lNotas.LoadFromFile(FFileName, false);
    } catch (const Exception &) {
        // Text that is no XML, or XML that is no NF-e, is the same refusal to the operator.
        lNotas.Clear();
    }
    if (!lCarregou || lNotas.IsEmpty())
        throw TExceptionValidacao(
            S("Não foi possível abrir o arquivo XML, verifique se o mesmo é um arquivo válido!"));
    TNFe &n = NFe();
    if (n.Emit.EnderEmit.xPais.trimmed().isEmpty())
        n.Emit.EnderEmit.xPais = S("BRASIL");
    if (n.Dest.EnderDest.xPais.trimmed().isEmpty())
        n.Dest.EnderDest.xPais = S("BRASIL");
    for (int i = 0; i < n.Det.Count(); ++i)
        n.Det[i].Prod.uCom = CorrigirUnidade(n.Det[i].Prod.uCom);
    n.Transp.veicTransp.placa = NormalizarPlaca(n.Transp.veicTransp.placa);
    // Compared with a tolerance because the version is a floating-point number; anything but 4.00
    // is treated as layout 3.10.
    FDoZu->Configuracoes().Geral().SetVersaoDF(qFuzzyCompare(n.infNFe.Versao, 4.00) ? ve400 : ve310);
    return 0;
}

QString TOtr_NfeXmlToNotaFiscal::GetCodigoProduto(int pNota, int pItem) const
{
    const TProd &p = FDoZu->NotasFiscais().Items(pNota).NFe().Det[pItem].Prod;
    switch (FTipoImportacaoProduto) {
    case TpImp_cEAN: return p.cEAN;
    case TpImp_cEANTrib: return p.cEANTrib;
    default: return p.cProd;
    }
}
