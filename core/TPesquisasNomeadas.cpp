/*
 * Keeps key lookups and typed-text lookups in separate hashes, so one name may have either or
 * both. The search methods return pointers into these hashes, valid only until the next
 * declaration or removal.
 */
#include "TPesquisasNomeadas.h"

void TPesquisasNomeadas::Declarar(const QString &pNome, TPesquisaNomeada pPesquisa, TTextoPesquisa pTexto)
{
    // Declaring a name again replaces the whole entry: leaving out pTexto drops the earlier text
    // function.
    FPesquisas.insert(pNome, TEntrada{std::move(pPesquisa), std::move(pTexto)});
}

void TPesquisasNomeadas::DeclararPorTexto(const QString &pNome, TPesquisaPorTexto pPesquisa)
{
    FPorTexto.insert(pNome, std::move(pPesquisa));
}

void TPesquisasNomeadas::Remover(const QString &pNome)
{
    FPesquisas.remove(pNome);
    FPorTexto.remove(pNome);
}

const TPesquisaPorTexto *TPesquisasNomeadas::ProcurarPorTexto(const QString &pNome) const
{
    const auto i = FPorTexto.constFind(pNome);
    return i == FPorTexto.constEnd() ? nullptr : &i.value();
}

const TPesquisaNomeada *TPesquisasNomeadas::Procurar(const QString &pNome) const
{
    const auto i = FPesquisas.constFind(pNome);
    return i == FPesquisas.constEnd() ? nullptr : &i.value().Pesquisa;
}

const TTextoPesquisa *TPesquisasNomeadas::ProcurarTexto(const QString &pNome) const
{
    const auto i = FPesquisas.constFind(pNome);
    // An empty function counts as no text, so a non-null result can be called.
    return i == FPesquisas.constEnd() || !i.value().Texto ? nullptr : &i.value().Texto;
}

TPesquisasNomeadas &TPesquisasNomeadas::Catalogo()
{
    static TPesquisasNomeadas lCatalogo;
    return lCatalogo;
}

bool TPesquisasNomeadas::NadaEscolhido(const Variant &pValor)
{
    if (pValor.IsEmpty() || pValor.IsNull())
        return true;
    // The lookups answer 0 (integer keys) or "" / "0" (text keys) on a cancelled search.
    const QString lTexto = pValor.AsString().trimmed();
    // Only the exact text counts: " 0 " chooses nothing, while "00" is a key.
    return lTexto.isEmpty() || lTexto == QLatin1String("0");
}
