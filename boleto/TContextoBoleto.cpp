/*
 * Builds the contexts in which bank classes write and read CNAB records, reaching the component
 * through the bank class, and names the current title for messages. The component's clock is taken
 * once, at construction, so the fields of a record share one moment.
 */
#include "boleto/TContextoBoleto.h"

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBancoClass.h"
#include "boleto/TDOZuBoleto.h"

// ABanco must already belong to a bank and a component, as both pointers are followed here.
TContextoBoleto::TContextoBoleto(TDOZuBancoClass &ABanco, const TDOZuTitulo *ATitulo)
    : Banco(ABanco), Boleto(*ABanco.DOZuBanco()->DOZuBoleto()), Titulo(ATitulo), Agora(Boleto.Agora())
{
}

QString TContextoBoleto::Origem() const
{
    if (!Titulo)
        return TContextoCnab::Origem();
    const int lIndice = Boleto.ListadeBoletos().IndexOf(Titulo);
    // Index 0 gives "Título 1", and with document 55 "Título 1 (documento 55)"; a title outside
    // the list goes unnumbered.
    QString lTitulo = lIndice >= 0 ? QStringLiteral("Título %1").arg(lIndice + 1) : QStringLiteral("Título");
    QStringList lDados;
    if (!Titulo->NumeroDocumento().isEmpty())
        lDados << QStringLiteral("documento %1").arg(Titulo->NumeroDocumento());
    if (!Titulo->NossoNumero().isEmpty())
        lDados << QStringLiteral("nosso número %1").arg(Titulo->NossoNumero());
    if (!lDados.isEmpty())
        lTitulo += QStringLiteral(" (%1)").arg(lDados.join(QStringLiteral(", ")));
    return lTitulo;
}

const TDOZuCedente &TContextoBoleto::Cedente() const { return Boleto.Cedente(); }

const TDOZuTitulo &TContextoBoleto::T() const
{
    if (!Titulo)
        throw EDOZuBoleto(QStringLiteral("Registro de título escrito sem título"));
    return *Titulo;
}

TContextoRetornoBoleto::TContextoRetornoBoleto(TDOZuBancoClass &ABanco)
    : Banco(ABanco), Boleto(*ABanco.DOZuBanco()->DOZuBoleto()), Janela(JanelaAnoCnab(Boleto.Agora()))
{
}
