/*
 * Gives the tax tests a fresh database with the tax fixture and one way to ask a tax procedure for
 * its answer. A test fills a TItemImposto, whose defaults already describe a complete item, and
 * Responder binds its thirteen values, reads the row and returns the columns by name. SetUp and
 * TearDown also connect and disconnect the default database, so code that uses that one sees the
 * same data.
 */
#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "BaseTemporaria.h"
#include "FixtureImpostos.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

// The thirteen values of one item, as both tax procedures take them.
struct TItemImposto {
    int Empresa = 21;
    int Cliente = 31;
    int Produto = 101;
    // Left empty, this and Quantidade are not bound in Responder, which is how a test sends a
    // missing value.
    std::optional<double> Unitario = 1000;
    std::optional<double> Quantidade = 1;
    double Acrescimo = 0;
    double Desconto = 0;
    double Frete = 0;
    double Seguro = 0;
    double IpiPercentual = 0;
    double IpiValor = 0;
    int Finalidade = 0;
    int TipoPedido = 1;
};

// One column of an answer.
struct TColunaImposto {
    bool Numero = false;
    bool Nulo = false;
    double Valor = 0;
    QString Texto;
};

// The answer's columns by name, without the "R_", in their order.
struct TRespostaImposto {
    // Kept apart from the map, since QMap sorts by key and would lose the order of the query's
    // columns.
    QStringList Ordem;
    QMap<QString, TColunaImposto> Colunas;
    bool Tem(const QString &pNome) const { return Colunas.contains(pNome); }
    // An absent column also gives 0, or an empty text below, so use Tem where the difference
    // matters.
    double Valor(const QString &pNome) const { return Colunas.value(pNome).Valor; }
    QString Texto(const QString &pNome) const { return Colunas.value(pNome).Texto; }
};

// A new database from the schema with the tax fixture, also the default
// database of the test thread.
class BaseImpostos : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the fixture would load into a database that may not exist.
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }

    // One row of GET_IMPOSTOS, GET_IMPOSTOS_NOTA_FISCAL or the item routine.
    TRespostaImposto Responder(const QString &pProcedimento, const TItemImposto &pItem)
    {
        TRespostaImposto lResposta;
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        // A procedure name cannot be a bound parameter, so it is placed in the text; the values
        // are bound by name.
        q.SQL().SetText(QStringLiteral("select * from %1(:E, :C, :T, :F, :P, :V, :Q, :A, :D, :FR, :S, :IP, :IV)")
                            .arg(pProcedimento));
        q.ParamByName(QStringLiteral("E")).SetAsInteger(pItem.Empresa);
        q.ParamByName(QStringLiteral("C")).SetAsInteger(pItem.Cliente);
        q.ParamByName(QStringLiteral("T")).SetAsInteger(pItem.TipoPedido);
        q.ParamByName(QStringLiteral("F")).SetAsInteger(pItem.Finalidade);
        q.ParamByName(QStringLiteral("P")).SetAsInteger(pItem.Produto);
        if (pItem.Unitario)
            q.ParamByName(QStringLiteral("V")).SetAsFloat(*pItem.Unitario);
        if (pItem.Quantidade)
            q.ParamByName(QStringLiteral("Q")).SetAsFloat(*pItem.Quantidade);
        q.ParamByName(QStringLiteral("A")).SetAsFloat(pItem.Acrescimo);
        q.ParamByName(QStringLiteral("D")).SetAsFloat(pItem.Desconto);
        q.ParamByName(QStringLiteral("FR")).SetAsFloat(pItem.Frete);
        q.ParamByName(QStringLiteral("S")).SetAsFloat(pItem.Seguro);
        q.ParamByName(QStringLiteral("IP")).SetAsFloat(pItem.IpiPercentual);
        q.ParamByName(QStringLiteral("IV")).SetAsFloat(pItem.IpiValor);
        q.Open();
        int lLinhas = 0;
        for (; !q.Eof(); q.Next()) {
            ++lLinhas;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const TAbsField &f = q.Field(i);
                // Drops the two-character prefix: R_ICMS_BASE becomes ICMS_BASE.
                const QString lNome = f.FieldName().mid(2);
                TColunaImposto c;
                c.Nulo = f.IsNull();
                // Any type other than these two text types is read as a number.
                c.Numero = f.DataType() != TAbsFieldType::ftString && f.DataType() != TAbsFieldType::ftFixedChar;
                c.Valor = c.Numero ? f.AsFloat() : 0;
                c.Texto = f.AsString();
                lResposta.Ordem << lNome;
                lResposta.Colunas.insert(lNome, c);
            }
        }
        q.Close();
        t.Commit();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. No row leaves the answer empty; a second row would repeat the names in Ordem and
        // overwrite the values.
        EXPECT_EQ(lLinhas, 1) << pProcedimento.toStdString();
        return lResposta;
    }
};
