#pragma once
// One table row per case of a writer group: a basic sample changed by preparar, the whole group
// expected (or "" when it must be left out) and a piece of an alert it must raise.
#include <ostream>

#include "NFeW_Grupos.h"

namespace NFeW {

struct CasoGrupo {
    const char *nome;
    int modelo;
    double versao;
    void (*preparar)(TNFe &);
    const char *tag;
    const char *esperado;
    const char *alerta = nullptr;
};
inline void PrintTo(const CasoGrupo &c, std::ostream *os) { *os << c.nome; }

class CasosGrupo : public Grupos, public testing::WithParamInterface<CasoGrupo> {
protected:
    void Conferir(const std::function<void(TNFeXmlWriterOptions &)> &AOpcoes = {})
    {
        const CasoGrupo &c = GetParam();
        TNFe N;
        PreencherAmostra(N, c.modelo);
        N.infNFe.Versao = c.versao;
        c.preparar(N);
        const QString xml = Gerar(N, AOpcoes);
        EXPECT_EQ(Grupo(xml, QString::fromUtf8(c.tag)).toStdString(), c.esperado);
        if (c.alerta)
            EXPECT_TRUE(TemAlerta(QString::fromUtf8(c.alerta))) << FAlertas.join(QLatin1Char('\n')).toStdString();
    }
};

} // namespace NFeW
