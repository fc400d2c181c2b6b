/*
 * Runs a described search in a form and returns the key of the chosen row, keeping forms for reuse
 * in one cache per display mode. Execute first yields to an interceptor if one is set, then picks
 * a path: no cache, a cached form, or a new one that may enter the cache. The MD5 of the
 * description is the cache key. A factory must be registered for a mode before a search can build
 * a form in it. Each path reads the result before it closes the dataset, and then ends the
 * transaction if one is open.
 */
#include "consulta/uT_ConsultaGenerica.h"

#include <QCryptographicHash>
#include <QList>

#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TDataSet.h"
#include "TField.h"
#include "uT_TipoComumException.h"

namespace {

// Fila owns the forms and PorChave only points to them, so both must change together or a lookup
// would return a deleted form. The factory is not part of that lifetime and outlasts a clearing of
// the cache.
struct TCacheForms {
    QList<IFormConsultaGenerica *> Fila;  // oldest first
    QHash<QString, IFormConsultaGenerica *> PorChave;
    TFabricaFormConsulta Fabrica;
};

// The mode's value is the array index, so a fourth mode needs a larger array.
TCacheForms &Cache(TModoConsulta pModo)
{
    static TCacheForms lCaches[3];
    return lCaches[int(pModo)];
}

QString Booleano(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Both containers are emptied before the forms are deleted, so code reached from a form's
// destructor finds no dangling pointer in the cache.
void LiberarFila(TCacheForms &c)
{
    const QList<IFormConsultaGenerica *> lFila = c.Fila;
    c.Fila.clear();
    c.PorChave.clear();
    qDeleteAll(lFila);
}

}  // namespace

TConsultaGenerica::TConsultaGenerica(TComponent *AOwner) : TComponent(AOwner) {}

TConsultaGenerica::~TConsultaGenerica() = default;

void TConsultaGenerica::AddColuna(const QString &pCaption, const QString &pField, qint32 pWidth)
{
    vColuna.append({pCaption, pField, pWidth});
}

void TConsultaGenerica::AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL,
                                  TFiltroTipo pTipoFiltro, const QString &pMascara, const QString &pFieldSQLEstoque)
{
    vFiltro.append({pDescricao, pField, pFieldSQL, pTipoFiltro, pMascara, pFieldSQLEstoque});
}

void TConsultaGenerica::AddGetText(const QString &pCampo, const TFieldGetTextEvent &pFieldGetTextEvent)
{
    vGetText.append({pCampo, pFieldGetTextEvent});
}

void TConsultaGenerica::AddSetText(const QString &pCampo, const TFieldSetTextEvent &pFieldSetTextEvent)
{
    vSetText.append({pCampo, pFieldSetTextEvent});
}

// The key may hold a group and a choice parted by the first bar: "Status|Ativo" gives group
// "Status" and choice "Ativo", while "Status" alone gives an empty choice. Each call with
// pAddFiltro appends an option, so asking for it on several choices of one group repeats that
// option.
void TConsultaGenerica::PopulaCmbBox(const QString &pKeyDictionary, const QString &pValueDictionary,
                                     bool pCampoDefault, bool pAddFiltro)
{
    vFiltroCmbBox.insert(pKeyDictionary, pValueDictionary);
    const int lBarra = pKeyDictionary.indexOf(QLatin1Char('|'));
    const QString lGrupo = lBarra < 0 ? pKeyDictionary : pKeyDictionary.left(lBarra);
    const QString lEscolha = lBarra < 0 ? QString() : pKeyDictionary.mid(lBarra + 1);
    vPopulaCmbBox.append({lGrupo, lEscolha, pCampoDefault});
    if (pAddFiltro)
        AddFiltro(lGrupo, QString(), QString(), TpFltr_Dictionary);
}

// Turns the description into a cache key; an object of another class gives an empty text. The bar
// after each part keeps "ab", "c" from reading the same as "a", "bc". Text events and the database
// are not in the key, which is why Execute keeps searches that have them away from the cache.
QString TConsultaGenerica::ObjectToMD5(const TComponent *AObject)
{
    const auto *c = dynamic_cast<const TConsultaGenerica *>(AObject);
    if (!c)
        return QString();
    const QChar b = QLatin1Char('|');
    QString t;
    const TConsultaDef &d = c->vDefinicao;
    for (const QString &s : {d.SQLSelect, d.SQLFiltro, d.SQLOrdem, d.FormCaption, d.FieldResult})
        t += s + b;
    for (const TConsultaColuna &k : c->vColuna)
        t += k.Caption + b + k.Field + b + QString::number(k.Width) + b;
    for (const TConsultaFiltro &f : c->vFiltro)
        t += f.Descricao + b + f.Field + b + f.FieldSQL + b + QString::number(int(f.TipoFiltro)) + b;
    for (bool f : {c->FFiltroPadraoIni, c->FConsultaAutomatico, c->FDestacarNegativado, c->FDestacarProdutoPrincipal,
                   c->FDestacarMediator, c->FDestacarEmailGoogle})
        t += Booleano(f) + b;
    return QString::fromLatin1(QCryptographicHash::hash(t.toUtf8(), QCryptographicHash::Md5).toHex()).toUpper();
}

QString TConsultaGenerica::PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal)
{
    if (pCaptionOriginal.contains(QLatin1String("[ESC] para sair")))
        return pCaptionOriginal;
    return pCaptionOriginal + QStringLiteral(" - [ESC] para sair");
}

// Events are attached by field name. When two were added for one field the later one stays, since
// each assignment replaces the previous handler.
void TConsultaGenerica::DataSetAfterOpen(TDataSet *pDataSet) const
{
    for (const TSetTextRecord &r : vSetText)
        pDataSet->FieldByName(r.Field)->OnSetText = r.FieldSetTextEvent;
    for (const TGetTextRecord &r : vGetText)
        pDataSet->FieldByName(r.Field)->OnGetText = r.FieldGetTextEvent;
}

// Returned by reference so that it can be assigned; while it is set, Execute builds no form and
// touches no cache.
std::function<Variant(TConsultaGenerica &)> &TConsultaGenerica::Interceptador()
{
    static std::function<Variant(TConsultaGenerica &)> lInterceptador;
    return lInterceptador;
}

// Frees the forms of all three modes but leaves the factories registered, so searches can still
// run afterwards.
void TConsultaGenerica::INICIALIZAR()
{
    for (TModoConsulta m : {TModoConsulta::Desktop, TModoConsulta::Touch, TModoConsulta::TouchNew})
        LiberarFila(Cache(m));
}

void TConsultaGenerica::FINALIZAR()
{
    INICIALIZAR();
}

void TConsultaGenerica::RegistrarFormulario(TModoConsulta pModo, TFabricaFormConsulta pFabrica)
{
    Cache(pModo).Fabrica = std::move(pFabrica);
}

TModoConsulta TConsultaGenerica::ModoAtual()
{
    // The newer touch mode is tested first and wins if both answer yes. Without DadosGerais the
    // mode is Desktop.
    if (DadosGerais && DadosGerais->SistemaTouchNew())
        return TModoConsulta::TouchNew;
    if (DadosGerais && DadosGerais->SistemaTouch())
        return TModoConsulta::Touch;
    return TModoConsulta::Desktop;
}

QStringList TConsultaGenerica::ChavesEmCache(TModoConsulta pModo)
{
    QStringList l;
    for (IFormConsultaGenerica *f : Cache(pModo).Fila)
        l << f->MD5;
    return l;
}

// An absent, closed or empty dataset gives an empty Variant, the same answer as leaving the form
// without a choice. It must be called while the dataset is still open.
Variant TConsultaGenerica::Resultado(IFormConsultaGenerica *pForm)
{
    TDataSet *lDados = pForm->ConsultaDataSet();
    if (!lDados || !lDados->Active() || lDados->IsEmpty())
        return Variant();
    return lDados->FieldByName(pForm->FieldResult())->Value();
}

namespace {

std::unique_ptr<IFormConsultaGenerica> NovoForm(TModoConsulta pModo, const TConsultaGenerica &pDescricao)
{
    const TFabricaFormConsulta &f = Cache(pModo).Fabrica;
    if (!f)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Formulário de consulta não disponível."));
    return f(pDescricao);
}

// Closes the dataset before the commit. With pSoAtivos an inactive dataset is left alone. The
// commit is skipped when no transaction is open, which matters for TouchNew, where the callers
// start none.
void Encerrar(IFormConsultaGenerica *pForm, bool pSoAtivos)
{
    TDataSet *lDados = pForm->ConsultaDataSet();
    if (lDados && (!pSoAtivos || lDados->Active()))
        lDados->Close();
    TAbsTransaction *t = pForm->ConsultaTransaction();
    if (t && t->InTransaction())
        t->Commit();
}

void Desfazer(IFormConsultaGenerica *pForm)
{
    TAbsTransaction *t = pForm->ConsultaTransaction();
    if (t && t->InTransaction())
        t->Rollback();
}

}  // namespace

Variant TConsultaGenerica::Execute(TAbsTransaction *pTrans)
{
    (void)pTrans;
    if (Interceptador())
        return Interceptador()(*this);
    const TModoConsulta lModo = ModoAtual();
    // These searches carry something the key does not show; two of them could share a key and be
    // handed the wrong form.
    if (!vSetText.isEmpty() || !vGetText.isEmpty() || FBaseDados)
        return ExecutarSemCache(lModo);
    const QString lChave = ObjectToMD5(this);
    if (IFormConsultaGenerica *f = Cache(lModo).PorChave.value(lChave))
        return ExecutarCache(lModo, f);
    return ExecutarNovo(lModo, lChave);
}

namespace {

// Builds, shows and reads a fresh form; the transaction of its search object is
// ended in every case. A touch form's failure ends the run without a result.
Variant RodarNovo(TModoConsulta pModo, IFormConsultaGenerica *f, const TConsultaGenerica &d,
                  const std::function<Variant(IFormConsultaGenerica *)> &pResultado)
{
    try {
        if (pModo != TModoConsulta::TouchNew && f->ConsultaTransaction())
            f->ConsultaTransaction()->StartTransaction();
        f->Montar(d);
        Variant r;
        if (f->ExibirModal())
            r = pResultado(f);
        // Desktop ends a fresh search with a rollback, the other modes with a commit; either way
        // the result has already been read into r.
        if (pModo == TModoConsulta::Desktop) {
            if (f->ConsultaDataSet())
                f->ConsultaDataSet()->Close();
            Desfazer(f);
        } else {
            Encerrar(f, pModo == TModoConsulta::TouchNew);
        }
        return r;
    } catch (...) {
        // The rollback comes first so that no transaction stays open, whether the failure is
        // passed on or, in Touch mode, turned into an empty result.
        Desfazer(f);
        if (pModo == TModoConsulta::Touch)
            return Variant();
        throw;
    }
}

}  // namespace

Variant TConsultaGenerica::ExecutarSemCache(TModoConsulta pModo)
{
    // The pointer frees the form on return and on an exception alike, after RodarNovo has ended
    // its transaction.
    std::unique_ptr<IFormConsultaGenerica> f = NovoForm(pModo, *this);
    return RodarNovo(pModo, f.get(), *this, &TConsultaGenerica::Resultado);
}

// The form belongs to the cache and is not freed here, not even after a failure. Unlike a fresh
// run, this one commits in Desktop mode too and passes failures on in Touch mode.
Variant TConsultaGenerica::ExecutarCache(TModoConsulta pModo, IFormConsultaGenerica *f)
{
    try {
        if (pModo != TModoConsulta::TouchNew && f->ConsultaTransaction())
            f->ConsultaTransaction()->StartTransaction();
        f->Reaproveitar(*this);
        Variant r;
        if (f->ExibirModal())
            r = Resultado(f);
        Encerrar(f, pModo == TModoConsulta::TouchNew);
        return r;
    } catch (...) {
        Desfazer(f);
        throw;
    }
}

Variant TConsultaGenerica::ExecutarNovo(TModoConsulta pModo, const QString &pChave)
{
    TCacheForms &c = Cache(pModo);
    // Makes room before building: at the limit the form that entered first goes, however recently
    // it was used, since reuse does not move it in the queue. Its key is removed before the
    // delete, because the key is read from the form itself.
    if (c.Fila.size() > kMaxFormsCache - 1) {
        IFormConsultaGenerica *lVelho = c.Fila.takeFirst();
        c.PorChave.remove(lVelho->MD5);
        delete lVelho;
    }
    std::unique_ptr<IFormConsultaGenerica> f = NovoForm(pModo, *this);
    const Variant r = RodarNovo(pModo, f.get(), *this, &TConsultaGenerica::Resultado);
    // Desktop keeps a form only with lazy loading; otherwise it is freed on return. MD5 has to be
    // set because eviction finds the key through it. The map takes the pointer before release
    // hands ownership to the queue. A run that throws never gets here, so its form is not cached.
    if (pModo != TModoConsulta::Desktop || FLazyLoading) {
        f->MD5 = pChave;
        c.PorChave.insert(pChave, f.get());
        c.Fila.append(f.release());
    }
    return r;
}
