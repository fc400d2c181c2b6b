#pragma once
#include <QStringList>
#include <functional>
#include <memory>

#include "BaseConsulta.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "consulta/forms/ifCns_Generica.h"

// A lookup walked on the schema: its search opens, each filter option searches
// with a value of its kind (a quote in the texts), each column title orders, and
// every column shown and the key exist in the result.

// A value of each filter kind: texts carry a quote, so one that reached the
// statement unbound would break it.
inline void PreencherValor(TfCns_Generica &f, TFiltroTipo pTipo)
{
    switch (pTipo) {
    case TpFltr_Texto:
    case TpFltr_TextoComposto:
        f.Ed_TextValorCampo->setText(QStringLiteral("A'B"));
        break;
    case TpFltr_Inteiro:
        f.NumEd_IntValorCampo->setText(QStringLiteral("7"));
        break;
    case TpFltr_Numero:
        f.NumEd_IntValorCampo->setText(QStringLiteral("1,5"));
        break;
    case TpFltr_DataPeriodo:
        f.MskEd_DtIni->setText(QStringLiteral("01/01/2024"));
        f.MskEd_DtFim->setText(QStringLiteral("31/12/2024"));
        break;
    case TpFltr_ComMascara:
    case TpFltr_ComMascaraComposto:
        f.MskEd_FiltroComMascara->setText(QStringLiteral("12345678901234"));
        break;
    case TpFltr_Dictionary:
        if (f.CmbBox_TextTipo->count() > 0)
            f.CmbBox_TextTipo->SetItemIndex(f.CmbBox_TextTipo->count() - 1);
        break;
    }
}

// Runs pLookup with an interceptor that walks the search it describes instead of
// showing it; answers the searches run and every step that failed.
inline int PercorrerConsulta(const std::function<void()> &pLookup, QStringList &pFalhas)
{
    int lExecucoes = 0;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        ++lExecucoes;
        std::unique_ptr<TfCns_Generica> f;
        const auto Tentar = [&](const QString &pPasso, const std::function<void()> &pAcao) {
            try {
                pAcao();
            } catch (const std::exception &e) {
                pFalhas << pPasso + QStringLiteral(": ") + QString::fromUtf8(e.what());
            }
        };
        Tentar(QStringLiteral("abrir"), [&] {
            f = BaseConsulta::FormDaDescricao(c);
            f->Pesquisar();
        });
        if (!f)
            return Variant();
        TDataSet *d = f->ConsultaDataSet();
        if (d->Active()) {
            for (const TConsultaColuna &k : c.Colunas())
                if (!d->FindField(k.Field))
                    pFalhas << QStringLiteral("coluna sem campo: ") + k.Field;
            if (!d->FindField(c.vDefinicao.FieldResult))
                pFalhas << QStringLiteral("chave sem campo: ") + c.vDefinicao.FieldResult;
        }
        const TArrayOfConsultaFiltro lFiltros = c.Filtros();
        for (int i = 0; i < lFiltros.size(); ++i)
            Tentar(QStringLiteral("filtro ") + lFiltros.at(i).Descricao, [&] {
                f->CmbBox_FiltrarPor->SetItemIndex(i);
                PreencherValor(*f, lFiltros.at(i).TipoFiltro);
                f->Pesquisar();
            });
        for (int i = 0; i < f->DBGrid->ColumnCount(); ++i)
            Tentar(QStringLiteral("ordem ") + f->DBGrid->Columns(i).FieldName, [&] { f->DBGridTitleClick(i); });
        f->ConsultaTransaction()->Rollback();
        return Variant();
    };
    pLookup();
    TConsultaGenerica::Interceptador() = nullptr;
    return lExecucoes;
}
