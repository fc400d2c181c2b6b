/*
 * Places catalogue entries in a tree of captions that mirrors a menu. For each entry the walk
 * splits its path, looks for each element among the current node's children by normalised key, and
 * adds a node where no group matches; a newly made last node takes the entry's ID and state. One
 * TCaminhoMenuDinamico has to serve a whole build, as its counter numbers repeated captions across
 * entries.
 */
#include "relatorio/uTMenuRelatorioDinamico.h"

#include "TPZ_String.h"
#include "uT_CRC32String.h"

TNoMenuDinamico &TNoMenuDinamico::Adicionar(const QString &pCaption, void *pItem)
{
    auto n = std::make_unique<TNoMenuDinamico>();
    n->SetCaption(pCaption);
    n->Pai = this;
    n->Item = pItem;
    // The vector holds pointers, so the reference returned and the children's Pai stay valid when
    // Filhos grows.
    Filhos.push_back(std::move(n));
    return *Filhos.back();
}

void TNoMenuDinamico::SetCaption(const QString &pCaption)
{
    Caption = pCaption;
    // Writing Caption directly would leave the old key in use for matching.
    Chave = TCaminhoMenuDinamico::Normalizar(pCaption);
}

TCaminhoMenuDinamico::TCaminhoMenuDinamico(TEstiloMenuDinamico pEstilo, bool pCodigoMenuUtiliza)
    : FEstilo(pEstilo), FCodigoMenuUtiliza(pCodigoMenuUtiliza)
{
}

QString TCaminhoMenuDinamico::Normalizar(const QString &pCaption)
{
    return TPZ_String::SemAcento(pCaption.trimmed()).toUpper();
}

QStringList TCaminhoMenuDinamico::Elementos(const QString &pNavegacao) const
{
    if (pNavegacao.trimmed().isEmpty())
        return {};
    QStringList l = pNavegacao.split(QLatin1Char('>'));
    // "A>B>C>D>E" becomes A, B, "C>D (D)", E. With four elements the third alone is folded, giving
    // "C (D)"; three or fewer stay as they are.
    if (FEstilo == TEstiloMenuDinamico::Lateral && l.size() > 3) {
        const QString lGrupo = l.mid(2, l.size() - 3).join(QLatin1Char('>')) + QStringLiteral(" (D)");
        l = QStringList{l.at(0), l.at(1), lGrupo, l.last()};
    }
    return l;
}

TNoMenuDinamico *TCaminhoMenuDinamico::Adicionar(TNoMenuDinamico &pRaiz, const TSysRelatorio &pEntrada,
                                                 const std::function<bool(const TSysRelatorio &)> &pHabilitado)
{
    const QStringList lElementos = Elementos(pEntrada.NAVEGACAO_MENU);
    TNoMenuDinamico *lAtual = &pRaiz;
    for (int i = 0; i < lElementos.size(); ++i) {
        const QString &e = lElementos.at(i);
        const QString lChave = Normalizar(e);
        TNoMenuDinamico *lAchado = nullptr;
        for (const auto &f : lAtual->Filhos)
            if (f->Chave == lChave) {
                lAchado = f.get();
                break;
            }
        const bool lUltimo = i == lElementos.size() - 1;
        // A match without children is a leaf and is not reused: of two entries "Vendas>Resumo",
        // the second shares Vendas but gets its own "Resumo #2".
        if (!lAchado || lAchado->Filhos.empty()) {
            QString lCaption = e;
            int lNumero = 1;
            if (FContador.contains(e)) {
                lNumero = FContador.value(e) + 1;
                lCaption = e + QStringLiteral(" #") + QString::number(lNumero);
            }
            // Counted by the element as written, wherever it stands: "A>X" followed by "B>X" gives
            // "X #2" under B.
            FContador.insert(e, lNumero);
            lAchado = &lAtual->Adicionar(lCaption);
            lAchado->Novo = true;
            if (lUltimo) {
                lAchado->RelatorioID = pEntrada.ID;
                const QString lCodigo = QStringLiteral(" (") + CodigoModulo(pEntrada.PERMISSAO_MODULO) + QLatin1Char(')');
                // The classic menu shows the code instead of the number; the side menu keeps both.
                if (FCodigoMenuUtiliza)
                    lAchado->SetCaption((FEstilo == TEstiloMenuDinamico::Classico ? e : lCaption) + lCodigo);
                if (FEstilo == TEstiloMenuDinamico::Lateral)
                    lAchado->Nome = QStringLiteral("_%1_MenuDinamico").arg(pEntrada.ID);
                // Without a pHabilitado function the entry counts as allowed.
                lAchado->Habilitado = !pHabilitado || pHabilitado(pEntrada);
            }
        }
        lAtual = lAchado;
    }
    return lElementos.isEmpty() ? nullptr : lAtual;
}
