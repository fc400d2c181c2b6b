#include "login/uTOtr_Permissoes.h"

#include "TAbsDtSet.h"
#include "login/TCad_Usuario.h"
#include "login/TCad_UsuarioModulo.h"
#include "uT_CRC32String.h"
#include "uT_TipoComumException.h"

void TArvorePermissoes::Clear()
{
    FRaizes.clear();
    Expandida = false;
}

TNoPermissao *TArvorePermissoes::AddRaiz(const QString &pCaption)
{
    auto n = std::make_unique<TNoPermissao>();
    n->Caption = pCaption;
    FRaizes.push_back(std::move(n));
    return FRaizes.back().get();
}

TNoPermissao *TArvorePermissoes::AddFilho(TNoPermissao *pPai, const QString &pCaption)
{
    auto n = std::make_unique<TNoPermissao>();
    n->Caption = pCaption;
    n->Nivel = pPai->Nivel + 1;
    n->Pai = pPai;
    pPai->Filhos.push_back(std::move(n));
    return pPai->Filhos.back().get();
}

namespace {

void Visitar(TNoPermissao *n, const std::function<void(TNoPermissao *)> &pVisitar)
{
    pVisitar(n);
    for (const auto &f : n->Filhos)
        Visitar(f.get(), pVisitar);
}

// One module row as the tree reads it.
struct TUsuarioModulo {
    QString FSistema;
    int FTipo = 0, FGrupo = 0, FSubGrupo = 0;
    QString FDescricaoSistema;
    QString FDescricao;  // description and module code: what the text filter searches
    int FPermissao = 0, FPermissaoNovo = 0, FPermissaoEditar = 0, FPermissaoExcluir = 0;
    QString FModulo;
    int FPermissaoModulo = 0;
    QString FPermissoesReferenciadas;
};

TNoPermissao *FilhoOuNovo(TArvorePermissoes &t, TNoPermissao *pPai, const QString &pCaption)
{
    const auto &lLista = pPai ? pPai->Filhos : t.Raizes();
    for (const auto &n : lLista)
        if (n->Caption.compare(pCaption, Qt::CaseInsensitive) == 0)
            return n.get();
    return pPai ? t.AddFilho(pPai, pCaption) : t.AddRaiz(pCaption);
}

const char *const kCampos[] = {nullptr, "PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"};

}  // namespace

void TArvorePermissoes::Percorrer(const std::function<void(TNoPermissao *)> &pVisitar) const
{
    for (const auto &r : FRaizes)
        Visitar(r.get(), pVisitar);
}

int TArvorePermissoes::Contar() const
{
    int n = 0;
    Percorrer([&n](TNoPermissao *) { ++n; });
    return n;
}

QString NomeTipoModulo(int pTipo)
{
    switch (pTipo) {
    case 0: return QStringLiteral("Sistema");
    case 1: return QStringLiteral("Acesso a tela");
    case 2: return QStringLiteral("Funcao");
    case 3: return QStringLiteral("Zelnar Mobile (Tablet)");
    case 4: return QStringLiteral("Zelnar Autoatendimento");
    default: return QString::number(pTipo);
    }
}

QString NomeGrupoModulo(int pGrupo)
{
    static const char *const k[] = {"Cadastro", "Consulta", "Impresso", "Etiqueta", "Relatorio",
                                    "Configuracao", "Movimentacao", "Outro", "Categoria", "Manutencao"};
    return pGrupo >= 0 && pGrupo < 10 ? QString::fromUtf8(k[pGrupo]) : QString::number(pGrupo);
}

QString NomeSubGrupoModulo(int pSubGrupo)
{
    static const char *const k[] = {"Cadastro", "Fiscal", "Financeiro", "Estoque", "Vendas", "Restaurante", "Medicamento",
                                    "Outro", "Básico", "RH", "Adicionais", "Empresa", "Funcionario", "Geral"};
    return pSubGrupo >= 0 && pSubGrupo < 14 ? QString::fromUtf8(k[pSubGrupo]) : QString::number(pSubGrupo);
}

bool ModuloTemPermissao(int pPermissaoModulo, int pCelula)
{
    // Novo, Editar, Excluir by PERMISSAO_MODULO 0 to 6.
    static constexpr bool k[7][3] = {{false, false, false}, {true, true, true},  {true, true, false},
                                     {false, true, true},   {true, false, false}, {false, true, false},
                                     {true, false, true}};
    if (pCelula == 1)
        return true;
    return pPermissaoModulo >= 0 && pPermissaoModulo <= 6 && pCelula >= 2 && pCelula <= 4 && k[pPermissaoModulo][pCelula - 2];
}

void TOtr_PermissoesBase::CarregarTreeList(TArvorePermissoes &pTreeList, TCad_ModulosPermissao *pEntidade,
                                           const QString &pFiltro, int pFiltroSistema)
{
    pTreeList.Clear();
    TAbsDtSet *d = pEntidade->DtSet();
    const QString lFiltro = pFiltro.trimmed();
    d->DisableControls();
    const auto lTexto = [pEntidade](const char *c) { return pEntidade->Campo(QLatin1String(c))->AsString(); };
    const auto lInteiro = [pEntidade](const char *c) { return pEntidade->Campo(QLatin1String(c))->AsInteger(); };
    try {
        // Read once: the sub-permissions search these records, not the rows again.
        std::vector<TUsuarioModulo> lModulos;
        lModulos.reserve(d->RecordCount());
        for (d->First(); !d->Eof(); d->Next()) {
            TUsuarioModulo m;
            m.FSistema = lTexto("SISTEMA");
            m.FTipo = lInteiro("TIPO");
            m.FGrupo = lInteiro("GRUPO");
            m.FSubGrupo = lInteiro("SUBGRUPO");
            m.FDescricaoSistema = lTexto("DESCRICAO_SISTEMA");
            m.FModulo = lTexto("MODULO");
            m.FDescricao = lTexto("DESCRICAO") + QStringLiteral(" - ") + CodigoModulo(m.FModulo);
            m.FPermissao = lInteiro("PERMISSAO");
            m.FPermissaoNovo = lInteiro("PERMISSAO_NOVO");
            m.FPermissaoEditar = lInteiro("PERMISSAO_EDITAR");
            m.FPermissaoExcluir = lInteiro("PERMISSAO_EXCLUIR");
            m.FPermissaoModulo = pEntidade->Campo(QStringLiteral("PERMISSAO_MODULO"))->IsNull() ? -1 : lInteiro("PERMISSAO_MODULO");
            m.FPermissoesReferenciadas = lTexto("PERMISSOES_REFERENCIADAS");
            lModulos.push_back(std::move(m));
        }
        const QString lEdicao = QStringLiteral("[%1]").arg(pFiltroSistema);
        for (const TUsuarioModulo &m : lModulos) {
            if (!lFiltro.isEmpty() && !m.FDescricao.contains(lFiltro, Qt::CaseInsensitive))
                continue;
            if (pFiltroSistema != 65 && !m.FSistema.contains(lEdicao))
                continue;
            TNoPermissao *lTipo = FilhoOuNovo(pTreeList, nullptr, NomeTipoModulo(m.FTipo));
            TNoPermissao *lGrupo = FilhoOuNovo(pTreeList, lTipo, NomeGrupoModulo(m.FGrupo));
            TNoPermissao *lSub = FilhoOuNovo(pTreeList, lGrupo, NomeSubGrupoModulo(m.FSubGrupo));
            TNoPermissao *n = pTreeList.AddFilho(lSub, m.FDescricaoSistema);
            n->Celulas[1] = ValorExibido(m.FPermissao);
            const int lValores[] = {0, 0, m.FPermissaoNovo, m.FPermissaoEditar, m.FPermissaoExcluir};
            if (m.FPermissaoModulo >= 0 && m.FPermissaoModulo <= 6)
                for (int c = 2; c <= 4; ++c)
                    n->Celulas[c] = ModuloTemPermissao(m.FPermissaoModulo, c) ? ValorExibido(lValores[c]) : 4;
            if (m.FModulo.isEmpty())
                continue;
            for (const TUsuarioModulo &r : lModulos)
                if (r.FPermissoesReferenciadas.contains(m.FModulo)) {
                    TNoPermissao *s = pTreeList.AddFilho(n, r.FDescricaoSistema);
                    s->Celulas = {0, ValorExibido(r.FPermissao), 4, 4, 4};
                }
        }
    } catch (const Exception &e) {
        d->First();
        d->EnableControls();
        pTreeList.Alterada();
        if (dynamic_cast<TOtr_Permissoes *>(this))
            throw TExceptionErroInterno(QStringLiteral("Ocoorreu um erro : ") + e.Message());
        throw;
    }
    d->First();
    pTreeList.Expandida = !lFiltro.isEmpty();
    d->EnableControls();
    pTreeList.Alterada();
}

void TOtr_PermissoesBase::Localizar(TCad_ModulosPermissao *pEntidade, const QString &pCaption)
{
    if (!pEntidade->DtSet()->Locate(QStringLiteral("DESCRICAO_SISTEMA"), Variant(pCaption)))
        throw TExceptionErroInterno(QStringLiteral("Módulo não encontrado: ") + pCaption);
}

void TOtr_PermissoesBase::GravarDireitos(TCad_ModulosPermissao *pEntidade, TNoPermissao *pNo, int pValor)
{
    const int lPermissaoModulo = pEntidade->Campo(QStringLiteral("PERMISSAO_MODULO"))->AsInteger();
    for (int c = 2; c <= 4; ++c) {
        const bool lTem = pNo->Nivel == 3 ? pNo->Celulas[c] != 4 : ModuloTemPermissao(lPermissaoModulo, c);
        pEntidade->Campo(QLatin1String(kCampos[c]))->SetAsInteger(lTem ? pValor : 3);
    }
}

void TOtr_PermissoesBase::OnClickNextPermissao(TArvorePermissoes &pTreeList, TNoPermissao *pNo, int pColuna,
                                               TDataSetState pState, TCad_ModulosPermissao *pEntidade)
{
    if (!pNo || pColuna < 1 || pColuna > 4)
        return;
    if (!(pNo->Nivel == 3 || (pNo->Nivel == 4 && pColuna == 1)))
        return;
    const int lCelula = pNo->Celulas[pColuna];
    if (lCelula < 1 || lCelula > 3)
        return;
    if (!AceitaClique(pEntidade))
        return;
    if (pState != dsEdit && pState != dsInsert)
        return;
    Localizar(pEntidade, pNo->Caption);
    // Permitido -> Negado -> Com Login do Administrador -> Permitido.
    const int lNovo = lCelula == 1 ? 1 : lCelula == 2 ? 2 : 0;
    TAbsDtSet *d = pEntidade->DtSet();
    d->Edit();
    pEntidade->Campo(QLatin1String(kCampos[pColuna]))->SetAsInteger(lNovo);
    if (pColuna == 1)
        GravarDireitos(pEntidade, pNo, lNovo);
    d->Post();
    const int lExibido = ValorExibido(lNovo);
    const QString lCaption = pNo->Caption;
    pTreeList.Percorrer([&](TNoPermissao *n) {
        if (n->Caption != lCaption)
            return;
        n->Celulas[pColuna] = lExibido;
        if (pColuna == 1)
            for (int c = 2; c <= 4; ++c)
                if (n->Celulas[c] != 4 && n->Celulas[c] != 0)
                    n->Celulas[c] = lExibido;
    });
    pTreeList.Alterada();
}

void TOtr_PermissoesBase::SetPermissaoTreeList(TArvorePermissoes &pTreeList, int pPermissaoTipo,
                                               TCad_ModulosPermissao *pEntidade)
{
    const int lExibido = pPermissaoTipo == 0 ? 1 : pPermissaoTipo == 1 ? 2 : 3;
    TAbsDtSet *d = pEntidade->DtSet();
    d->DisableControls();
    try {
        pTreeList.Percorrer([&](TNoPermissao *n) {
            if (n->Nivel != 3 && n->Nivel != 4)
                return;
            n->Celulas[1] = lExibido;
            for (int c = 2; c <= 4; ++c)
                if (n->Celulas[c] != 4 && n->Celulas[c] != 0)
                    n->Celulas[c] = lExibido;
            Localizar(pEntidade, n->Caption);
            d->Edit();
            pEntidade->Campo(QStringLiteral("PERMISSAO"))->SetAsInteger(pPermissaoTipo);
            GravarDireitos(pEntidade, n, pPermissaoTipo);
            d->Post();
        });
    } catch (...) {
        d->EnableControls();
        pTreeList.Alterada();
        throw;
    }
    d->EnableControls();
    pTreeList.Alterada();
}

void TOtr_PermissoesBase::GravarTreeList(TArvorePermissoes &pTreeList, TCad_ModulosPermissao *pEntidade)
{
    TAbsDtSet *d = pEntidade->DtSet();
    d->DisableControls();
    const auto lFim = [d] {
        d->SetFiltered(false);
        d->SetFilter(QString());
        d->EnableControls();
    };
    try {
        d->First();
        pTreeList.Percorrer([&](TNoPermissao *n) {
            if (n->Nivel != 3)
                return;
            Localizar(pEntidade, n->Caption);
            d->Edit();
            for (int c = 1; c <= 4; ++c) {
                TField *f = pEntidade->Campo(QLatin1String(kCampos[c]));
                // A cell still showing what the row holds keeps the row's value: a stored
                // "Não se Aplica" drawn as "Negado" stays 3.
                if (c > 1 && n->Celulas[c] == 4) {
                    if (f->AsInteger() != 3 || f->IsNull())
                        f->SetAsInteger(3);
                } else if (n->Celulas[c] != 0 && (f->IsNull() || ValorExibido(f->AsInteger()) != n->Celulas[c])) {
                    f->SetAsInteger(n->Celulas[c] - 1);
                }
            }
            d->Post();
        });
    } catch (...) {
        lFim();
        throw;
    }
    lFim();
}

bool TOtr_Permissoes::AceitaClique(TCad_ModulosPermissao *pEntidade) const
{
    auto *lUsuario = dynamic_cast<TCad_Usuario *>(pEntidade->Owner());
    if (!lUsuario)
        return false;
    return UsuarioTipo != 1 && lUsuario->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->IsNull();
}

void TOtr_Permissoes::SetAllPermissoes(int pUsuarioTipo, TCad_UsuarioModulo *pEntidade)
{
    TAbsDtSet *d = pEntidade->DtSet();
    const int v = pUsuarioTipo == 1 ? 0 : 1;
    d->DisableControls();
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            d->Edit();
            for (int c = 1; c <= 4; ++c)
                pEntidade->Campo(QLatin1String(kCampos[c]))->SetAsInteger(v);
            d->Post();
        }
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->First();
    d->EnableControls();
}

void TOtr_PermissoesPerfil::SetAllPermissoes(TArvorePermissoes &pTreeList, int pUsuarioTipo)
{
    const int v = pUsuarioTipo == 1 ? 1 : 2;
    pTreeList.Percorrer([v](TNoPermissao *n) {
        if (n->Nivel != 3 && n->Nivel != 4)
            return;
        n->Celulas[1] = v;
        for (int c = 2; c <= 4; ++c)
            if (n->Celulas[c] != 4 && n->Celulas[c] != 0)
                n->Celulas[c] = v;
    });
    pTreeList.Alterada();
}
