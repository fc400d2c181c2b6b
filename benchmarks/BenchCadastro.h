// What the registration-screen figures of bench_ui share: the default database
// their entities live on and the median of a few runs.
#pragma once
#include <QString>
#include <algorithm>
#include <vector>

#include "BenchFirebird.h"
#include "TBaseDadosPadrao.h"

namespace BenchCadastro {

// The default database the registration screens create their entities on, made once from the schema.
inline void GarantirBase()
{
    static bool lPronta = false;
    if (lPronta)
        return;
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("cadastro.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    TBaseDadosPadrao::BD()->ExecuteSQL(
        nullptr, QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
    lPronta = true;
}

// Median of a few runs, for the figure lines.
inline double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Figures of the screen built from a description of 60 controls (bench_ui_tela.cpp).
void FigurasTelaDescrita();

}  // namespace BenchCadastro
