#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "TAbsQuery.h"

class TAbsTransaction;

// One printed row of a stored layout (LAYOUT_ITEM with IMPRIME 'S').
struct TItemLayout {
    int Linha, Coluna, TipoCampo, TamanhoMaximo, Fonte, Opcao;
    QString Campo, Descricao;
};

// The rows of one section of a layout in LINHA, COLUNA order, read in a
// transaction of their own on pTransacao (started and committed around the read).
QList<TItemLayout> LerItensSecao(TAbsTransaction *pTransacao, qint32 pLayOut, int pSecao);

// The first column of the first row of pSQL, null without a row, in pTransacao as it stands.
Variant ConsultarValor(TAbsTransaction *pTransacao, const QString &pSQL, const QList<QPair<QString, Variant>> &pParametros);

// The rows of one of the layout's queries, kept after the statement is read:
// the sections walk them and every other section reads their current row.
class TDadosLayout {
public:
    void Carregar(TAbsQuery &pQuery);
    void Fechar();
    bool Vazio() const { return FLinhas.empty(); }
    int Quantidade() const { return int(FLinhas.size()); }
    int Atual() const { return FAtual; }
    void Ir(int pLinha) { FAtual = pLinha; }
    // The field of the current row; null when the set is empty or has no such column.
    const TAbsField *Campo(const QString &pNome) const;

private:
    QStringList FNomes;
    std::vector<std::vector<TAbsField>> FLinhas;
    int FAtual = 0;
};
