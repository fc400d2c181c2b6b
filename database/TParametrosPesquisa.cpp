#include "TParametrosPesquisa.h"

#include "TAbsQuery.h"

QString TParametrosPesquisa::Novo(const Variant &pValor)
{
    const QString lNome = QStringLiteral("P%1").arg(FParametros.size() + 1);
    FParametros.append({lNome, pValor});
    return QLatin1Char(':') + lNome;
}

void TParametrosPesquisa::Atribuir(TAbsStatement &pStatement) const
{
    for (int i = 0; i < pStatement.ParamCount(); ++i) {
        TAbsParam &p = pStatement.Params(i);
        for (const auto &[lNome, lValor] : FParametros)
            if (p.Name().compare(lNome, Qt::CaseInsensitive) == 0)
                p.SetValue(lValor);
    }
}

QList<QStringList> TParametrosPesquisa::GruposChaves(const QStringList &pChaves)
{
    QList<QStringList> lGrupos{{}};
    for (const QString &lChave : pChaves) {
        const QString k = lChave.trimmed();
        if (k.compare(QLatin1String("OU"), Qt::CaseInsensitive) == 0 || k == QLatin1String(";")) {
            lGrupos.append(QStringList());
            continue;
        }
        if (!k.isEmpty())
            lGrupos.last() << k;
    }
    lGrupos.removeIf([](const QStringList &g) { return g.isEmpty(); });
    return lGrupos;
}
