/*
 * Computes the values a title derives from its bank and keeps the lists that own titles and their
 * detail items. A derived value takes one path: the title's bank code goes to the factory, the
 * file interface it returns is handed the title, and the resulting text comes back, so the
 * beneficiary's bank must be set before any of these is read. The lists check an index before
 * touching storage and raise EListError through one helper. Printing and file output are passed on
 * to the registered printer together with the whole list.
 */
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"

#include <QCoreApplication>
#include <QThread>

#include "Exception.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// The caller holds the only owner, so in the one-line getters below the interface lives until the
// end of the statement, long enough to return its text.
std::unique_ptr<TOtr_CobBanc_InterfaceArquivo> InterfaceDe(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return T_InterfaceArquivoFactory::GetInterface(ATitulo.CodigoBanco());
}

[[noreturn]] void ForaDaLista(int AIndex)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
}

}  // namespace

void TOtr_CobBanc_Banco::SetCodigo(const QString &AValue)
{
    // For example "1" is stored as "001", while "0" becomes "000" and is then cleared, so an empty
    // fCodigo is the single sign of "no bank" that Digito tests.
    fCodigo = T_CBUtil::Formatar(AValue, 3, false, u'0');
    if (fCodigo == QStringLiteral("000"))
        fCodigo.clear();
}

QString TOtr_CobBanc_Banco::Digito() const
{
    return fCodigo.isEmpty() ? QString() : T_CBUtil::Modulo11(fCodigo, 9, false);
}

QString TOtr_CobBanc_Banco::Nome() const
{
    return T_InterfaceArquivoFactory::GetInterface(fCodigo)->GetNomeBanco();
}

int TOtr_CobBanc_DiscriminacaoItemList::Add(const TOtr_CobBanc_DiscriminacaoItem &AItem)
{
    FItens.append(AItem);
    return int(FItens.size()) - 1;
}

// The reference points into the list's own storage, so it must not be kept across a later Add or
// Delete.
TOtr_CobBanc_DiscriminacaoItem &TOtr_CobBanc_DiscriminacaoItemList::GetItem(int AIndex)
{
    if (AIndex < 0 || AIndex >= FItens.size())
        ForaDaLista(AIndex);
    return FItens[AIndex];
}

const TOtr_CobBanc_DiscriminacaoItem &TOtr_CobBanc_DiscriminacaoItemList::GetItem(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FItens.size())
        ForaDaLista(AIndex);
    return FItens[AIndex];
}

void TOtr_CobBanc_DiscriminacaoItemList::Delete(int AIndex)
{
    if (AIndex < 0 || AIndex >= FItens.size())
        ForaDaLista(AIndex);
    FItens.removeAt(AIndex);
}

QString TOtr_CobBanc_TiTulo::NossoNumeroCompleto() const { return InterfaceDe(*this)->CalcularNossoNumeroCompleto(*this); }
QString TOtr_CobBanc_TiTulo::DigitoNossoNumero() const { return InterfaceDe(*this)->CalcularDigitoNossoNumero(*this); }
QString TOtr_CobBanc_TiTulo::NossoNumeroFormatado() const { return InterfaceDe(*this)->GetNossoNumeroFormatado(*this); }
QString TOtr_CobBanc_TiTulo::CodigoBarra() const { return InterfaceDe(*this)->GetCodigoBarra(*this); }
QString TOtr_CobBanc_TiTulo::RepresentacaoNumerica() const { return InterfaceDe(*this)->GetRepresentacaoNumerica(*this); }

QString TOtr_CobBanc_TiTulo::LocalPagamento() const
{
    if (!fLocalPagamento.trimmed().isEmpty())
        return fLocalPagamento;
    return InterfaceDe(*this)->GetLocalPagamentoPadrao();
}

void TOtr_CobBanc_TiTulo::Assign(const TOtr_CobBanc_TiTulo &ASource)
{
    // Without this exit, a title assigned to itself would have its bank's default payment place
    // stored as its own text.
    if (&ASource == this)
        return;
    // Read before anything is copied, so a refusal leaves this title as it was.
    QString lLocalPagamento = ASource.LocalPagamento();
    // The whole-object copy that follows overwrites this field, so the title's own value is set
    // aside first and put back afterwards.
    const QString lNroNota = fNroNota;
    *this = ASource;
    fNroNota = lNroNota;
    // Stores the resolved text, so a later change of bank on this title no longer changes its
    // payment place.
    fLocalPagamento = std::move(lLocalPagamento);
}

TOtr_CobBanc_TiTulo &TOtr_CobBanc_TiTuloList::GetItem(int AIndex)
{
    if (AIndex < 0 || AIndex >= Count())
        ForaDaLista(AIndex);
    // Titles are held by pointer, so this reference survives insertions and growth of the list; it
    // ends when the title is removed, replaced or cleared.
    return *FTitulos[AIndex];
}

const TOtr_CobBanc_TiTulo &TOtr_CobBanc_TiTuloList::GetItem(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        ForaDaLista(AIndex);
    return *FTitulos[AIndex];
}

void TOtr_CobBanc_TiTuloList::Insert(int AIndex, TOtr_CobBanc_TiTulo *ATitulo)
{
    // Ownership is taken before the index is checked: a refused index destroys the title, so the
    // caller must not use or delete the pointer after an exception.
    std::unique_ptr<TOtr_CobBanc_TiTulo> lTitulo(ATitulo);
    // An index equal to Count() is accepted and appends: with 3 titles, 0 to 3 are valid here, but
    // only 0 to 2 in SetItem.
    if (AIndex < 0 || AIndex > Count())
        ForaDaLista(AIndex);
    FTitulos.insert(FTitulos.begin() + AIndex, std::move(lTitulo));
}

void TOtr_CobBanc_TiTuloList::SetItem(int AIndex, TOtr_CobBanc_TiTulo *ATitulo)
{
    std::unique_ptr<TOtr_CobBanc_TiTulo> lTitulo(ATitulo);
    if (AIndex < 0 || AIndex >= Count())
        ForaDaLista(AIndex);
    // Setting a title on the place it already holds must change nothing; the release below keeps
    // the local owner from destroying a title the list still holds.
    if (FTitulos[AIndex].get() != ATitulo)
        FTitulos[AIndex] = std::move(lTitulo);
    else
        lTitulo.release();
}

int TOtr_CobBanc_TiTuloList::IndexOf(const TOtr_CobBanc_TiTulo *ATitulo) const
{
    // Compares addresses, not contents: an equal copy of a stored title is not found.
    for (int i = 0; i < Count(); ++i)
        if (FTitulos[i].get() == ATitulo)
            return i;
    return -1;
}

int TOtr_CobBanc_TiTuloList::Remove(TOtr_CobBanc_TiTulo *ATitulo)
{
    // After a removal the later titles move down one place, so indexes kept by the caller are out
    // of date.
    const int i = IndexOf(ATitulo);
    if (i >= 0)
        FTitulos.erase(FTitulos.begin() + i);
    return i;
}

int TOtr_CobBanc_TiTuloList::Add(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The copy is completed before it enters the list, so if Assign raises while reading the
    // payment place, the list stays unchanged.
    auto lCopia = std::make_unique<TOtr_CobBanc_TiTulo>();
    lCopia->Assign(ATitulo);
    FTitulos.push_back(std::move(lCopia));
    return Count() - 1;
}

int TOtr_CobBanc_TiTuloList::Add(TOtr_CobBanc_TiTulo &&ATitulo)
{
    return Add(std::make_unique<TOtr_CobBanc_TiTulo>(std::move(ATitulo)));
}

// ATitulo must not be null, as it is read at once. If reading the payment place raises, the title
// is destroyed with the parameter and the list is unchanged.
int TOtr_CobBanc_TiTuloList::Add(std::unique_ptr<TOtr_CobBanc_TiTulo> ATitulo)
{
    // What Assign would give a new title: its own empty NroNota and the payment place as read.
    if (ATitulo->fLocalPagamento.trimmed().isEmpty())
        ATitulo->fLocalPagamento = ATitulo->LocalPagamento();
    ATitulo->fNroNota.clear();
    FTitulos.push_back(std::move(ATitulo));
    return Count() - 1;
}

void TOtr_CobBanc_TiTuloList::Imprimir(bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID, bool pModal,
                                       const QString &pImpressora, const QString &pTitulo)
{
    TOtr_CobBanc_ImpressoraBoleto::Registrada()->Imprimir(*this, pSegundaVia, pGerarPDF, pContaParcelaID, pModal,
                                                           pImpressora, pTitulo);
}

QString TOtr_CobBanc_TiTuloList::ImprimirWEB(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia,
                                             bool pGerarPDF, qint32 pContaParcelaID)
{
    return TOtr_CobBanc_ImpressoraBoleto::Registrada()->ImprimirWEB(pPasta, pFormato, *this, pSegundaVia, pGerarPDF,
                                                                     pContaParcelaID);
}

QString TOtr_CobBanc_TiTuloList::SalvarArquivo()
{
    return TOtr_CobBanc_ImpressoraBoleto::Registrada()->SalvarArquivo(*this, false, false, 0, false, QString(),
                                                                       QString());
}

QString TOtr_CobBanc_TiTuloList::getArquivo(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia,
                                            qint32 pNota_Nro)
{
    const auto lImpressora = TOtr_CobBanc_ImpressoraBoleto::Registrada();
    const QCoreApplication *lApp = QCoreApplication::instance();
    // Without an application object there is no GUI thread to compare with, and the call takes the
    // report-free path too.
    if (lApp && QThread::currentThread() == lApp->thread())
        return lImpressora->GerarArquivo(pPasta, pFormato, *this, pSegundaVia, pNota_Nro);
    return lImpressora->GerarArquivoSemRelatorio(pPasta, pFormato, *this, pSegundaVia, pNota_Nro);
}
