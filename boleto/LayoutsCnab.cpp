#include "boleto/LayoutsCnab.h"

#include <QSet>

#include "boleto/TDOZuBoleto.h"
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// A layout is one object however many banks answer it (the generic ones, a bank's class
// serving several codes); names alone would not do, as both families name their Banco do
// Brasil and Santander layouts alike.
template <typename L, typename T>
void Juntar(QList<T> &ALista, QSet<const void *> &AVistos, const L &ALayout)
{
    if (!AVistos.contains(&ALayout)) {
        AVistos.insert(&ALayout);
        ALista.append(ALayout.Descricao());
    }
}

// Calls AVisitar with the live class of every component member that has one of its own
// (a member still to be written is the base, which holds the generic layouts).
template <typename F>
void CadaBancoComponente(F AVisitar)
{
    TDOZuBoleto lBoleto;
    for (int i = 0; i < EnumCount<TDOZuTipoCobranca>(); ++i) {
        const auto lTipo = TDOZuTipoCobranca(i);
        if (!BancoSelecao(lTipo).Criar)
            continue;
        lBoleto.Banco().SetTipoCobranca(lTipo);
        AVisitar(lBoleto.Banco().BancoClass());
    }
}

// The same for every class of the own layer's file factory.
template <typename F>
void CadaBancoProprio(F AVisitar)
{
    for (const QString &lCodigo : T_InterfaceArquivoFactory::Codigos()) {
        const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lCodigo);
        if (const auto *lZelnar = dynamic_cast<const TOtr_CobBanc_InterfaceArquivoZelnar *>(lInterface.get()))
            AVisitar(*lZelnar);
    }
}

}  // namespace

QList<TDescricaoLayoutCnab> LayoutsCnab()
{
    QList<TDescricaoLayoutCnab> lLayouts;
    QSet<const void *> lVistos;
    CadaBancoComponente([&](const TDOZuBancoClass &ABanco) {
        for (const TLayoutCnabBoleto *l : ABanco.LayoutsDoBanco())
            Juntar(lLayouts, lVistos, *l);
    });
    CadaBancoProprio([&](const TOtr_CobBanc_InterfaceArquivoZelnar &ABanco) {
        for (const TCobBanc_LayoutArquivo lTipo : {CobBancLA_CNAB240, CobBancLA_CNAB400})
            if (ABanco.TemLayout(lTipo))
                Juntar(lLayouts, lVistos, ABanco.Layout(lTipo));
    });
    return lLayouts;
}

QList<TDescricaoRetornoCnab> RetornosCnab()
{
    QList<TDescricaoRetornoCnab> lRetornos;
    QSet<const void *> lVistos;
    CadaBancoComponente([&](const TDOZuBancoClass &ABanco) {
        for (const TRetornoCnabBoleto *r : ABanco.RetornosDoBanco())
            Juntar(lRetornos, lVistos, *r);
    });
    CadaBancoProprio([&](const TOtr_CobBanc_InterfaceArquivoZelnar &ABanco) {
        for (const TRetornoProprio *r : ABanco.RetornosDoBanco())
            Juntar(lRetornos, lVistos, *r);
    });
    return lRetornos;
}
