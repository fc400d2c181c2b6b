#include "TRegistroFormularios.h"

#include <QHash>

namespace {
// Case-insensitive, as Delphi's class look-up is.
QHash<QString, TFormClass> &Tabela()
{
    static QHash<QString, TFormClass> lTabela;
    return lTabela;
}
}

void TRegistroFormularios::Registrar(const TFormClass &AClasse)
{
    Tabela().insert(AClasse.ClassName.toUpper(), AClasse);
}

const TFormClass *TRegistroFormularios::Procurar(const QString &AClassName)
{
    const auto lIt = Tabela().constFind(AClassName.trimmed().toUpper());
    return lIt == Tabela().constEnd() ? nullptr : &lIt.value();
}

QStringList TRegistroFormularios::Nomes()
{
    QStringList lNomes;
    for (const TFormClass &lClasse : Tabela())
        lNomes << lClasse.ClassName;
    lNomes.sort(Qt::CaseInsensitive);
    return lNomes;
}

void TRegistroFormularios::Limpar()
{
    Tabela().clear();
}
