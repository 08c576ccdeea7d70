/*
 * Builds a fixed set of companies, users and contexts with generated waste guides, and finds them
 * again by key. The constructor does the work: it looks up the preferred codes in the catalog,
 * then walks contextPlans and has makeGuide fill each context from a generator seeded by the
 * plan's position. With the same catalog, a given build produces the same data on each run, so the
 * order of the tables and of the random draws is part of the data. The lookups hand out pointers
 * into this object's lists, which must not be used after the object is gone.
 */
#include "sim_sample_data.h"

#include "sim_random.h"

#include <QDateTime>
#include <QUuid>
#include <algorithm>

namespace ventora::sim {

namespace {

struct Establishment {
    const char *name;
    const char *locality;
};

// Senders for contexts that are not producers themselves. The length of the table is the bound of
// the draw, so adding an entry changes which sender existing guides get; the same holds for
// recipients below.
const Establishment producers[] = {
    {"Recivale — Unidade de Matosinhos", "Matosinhos"},
    {"Metalusa — Fábrica de Guimarães", "Guimarães"},
    {"Panificadora Central — Boavista", "Porto"},
    {"Hospital Privado de Santa Luzia", "Viana do Castelo"},
    {"Oficina Auto de Valongo", "Valongo"},
    {"Cerâmica da Ria, S.A.", "Aveiro"},
    {"Têxteis do Ave, Lda.", "Vila Nova de Famalicão"},
    {"Construções Ribeiro & Filhos, Lda.", "Leiria"},
    {"Supermercados Mondego — Loja de Coimbra", "Coimbra"},
    {"Adega Cooperativa da Planície", "Borba"},
    {"Conservas do Sotavento, Lda.", "Olhão"},
    {"Quinta do Vale Verde", "Santarém"},
    {"Estaleiros Navais do Sado", "Setúbal"},
    {"Gráfica Lusitana, Lda.", "Amadora"},
    {"Laticínios da Serra, S.A.", "Seia"},
    {"Transformadora de Cortiça do Montijo", "Montijo"},
};

const Establishment recipients[] = {
    {"Aterro Sanitário de Ermesinde", "Valongo"},
    {"Ecolis — Estação de Triagem de Estarreja", "Estarreja"},
    {"Ecocentro da Maia", "Maia"},
    {"Valortejo — Central de São João da Talha", "Loures"},
    {"Ecoparque do Sousa", "Lousada"},
    {"Retoma Atlântica — Parque de Sines", "Sines"},
    {"Aterro Intermunicipal do Barroso", "Boticas"},
    {"Recuperadora de Metais do Barreiro, Lda.", "Barreiro"},
    {"Aterro do Barlavento", "Portimão"},
    {"Central de Valorização do Mondego", "Coimbra"},
    {"Ecoparque do Alentejo Central", "Évora"},
    {"Regeneradora de Óleos do Carregado", "Alenquer"},
};

struct ContextPlan {
    const char *companyCode;
    SimProfile profile;
    const char *description;
    int guideCount;
    // Stands in as the sender in a producer's guides and as the receiver in a recipient's. A
    // transporter's guides take both sides from the general tables.
    Establishment own;
};

// Guide counts cover the paging cases: none, a few, exactly one page, a page plus
// a remainder, and the largest list.
const ContextPlan contextPlans[] = {
    {"RECIVALE",
     SimProfile::producer,
     "Produtor — Unidade de Matosinhos",
     150,
     {"Recivale — Unidade de Matosinhos", "Matosinhos"}},
    {"RECIVALE",
     SimProfile::recipient,
     "Destinatário — Aterro Sanitário de Ermesinde",
     37,
     {"Aterro Sanitário de Ermesinde", "Valongo"}},
    {"RECIVALE", SimProfile::recipient, "Destinatário — Ecocentro da Maia", 0, {"Ecocentro da Maia", "Maia"}},
    {"TRANSNORTE",
     SimProfile::transporter,
     "Transportador — Frota Norte",
     88,
     {"Transnorte — Base de Vila do Conde", "Vila do Conde"}},
    {"TRANSNORTE",
     SimProfile::transporter,
     "Transportador — Frota Centro",
     3,
     {"Transnorte — Base de Pombal", "Pombal"}},
    {"TRANSNORTE",
     SimProfile::producer,
     "Produtor — Oficina de Valongo",
     25,
     {"Oficina Auto de Valongo", "Valongo"}},
    {"ECOLIS",
     SimProfile::recipient,
     "Destinatário — Estação de Triagem de Estarreja",
     60,
     {"Ecolis — Estação de Triagem de Estarreja", "Estarreja"}},
    {"METALUSA",
     SimProfile::producer,
     "Produtor — Fábrica de Guimarães",
     12,
     {"Metalusa — Fábrica de Guimarães", "Guimarães"}},
    {"METALUSA",
     SimProfile::recipient,
     "Destinatário — Fundição de Guimarães",
     9,
     {"Metalusa — Fundição de Guimarães", "Guimarães"}},
    {"ANTIGA",
     SimProfile::producer,
     "Produtor — Fundição do Tejo",
     5,
     {"Antiga Fundição do Tejo", "Alhandra"}},
    {"PADARIA",
     SimProfile::producer,
     "Produtor — Padaria da Boavista",
     7,
     {"Panificadora Central — Boavista", "Porto"}},
};

// Codes a guide most often carries; the rest of the list appears now and then.
const char *const commonWaste[] = {
    "15 01 01", "15 01 02", "15 01 03",  "15 01 04",  "15 01 06", "15 01 10*", "17 01 01", "17 01 07",
    "17 02 01", "17 04 05", "17 09 04",  "13 02 05*", "16 01 03", "16 06 01*", "20 01 01", "20 01 08",
    "20 01 25", "20 03 01", "18 01 03*", "12 01 01",  "19 12 12", "02 06 01",
};

const char *const commonOperations[] = {"R13", "R12", "R3", "R4",  "R5",  "R1",
                                        "R9",  "R10", "D1", "D13", "D15", "D10"};

// Weights of the states in the order of the states catalog.
const int stateWeights[] = {6, 14, 12, 10, 4, 38, 6, 10};

// Writes the local time in one of five forms: bare, with Z, with an offset, with milliseconds and
// Z, or with seven decimals and an offset. The clock digits are never converted, so in July the Z
// form names an instant one hour later than the +01:00 form. The forms with decimals use a second
// draw.
QString withZone(SimRandom &random, const QDateTime &local)
{
    const QString base = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // Portugal's mainland offsets: summer time from April to October, roughly.
    const QString offset = local.date().month() >= 4 && local.date().month() <= 10 ? QStringLiteral("+01:00")
                                                                                   : QStringLiteral("+00:00");
    switch (random.below(5)) {
    case 0:
        return base;
    case 1:
        return base + QLatin1Char('Z');
    case 2:
        return base + offset;
    case 3:
        // The fraction is padded to its full width: a draw of 7 is written as .007, not .7.
        return base + QStringLiteral(".%1Z").arg(random.below(1000), 3, 10, QLatin1Char('0'));
    default:
        return base +
               QStringLiteral(".%1%2").arg(random.below(10'000'000), 7, 10, QLatin1Char('0')).arg(offset);
    }
}

// Picks one of four size bands with equal chance, so quantities below 10 are as frequent as those
// from 10,000 up, and then 0 to 3 decimals. The result is never zero: a whole 0 without decimals
// becomes 1, and a fraction starts at 1 in its last place.
QString quantityText(SimRandom &random)
{
    int whole = 0;
    switch (random.below(4)) {
    case 0:
        whole = random.below(10);
        break;
    case 1:
        whole = random.between(10, 999);
        break;
    case 2:
        whole = random.between(1000, 9999);
        break;
    default:
        whole = random.between(10'000, 48'000);
        break;
    }
    const int decimals = random.below(4);
    if (decimals == 0) {
        return QString::number(whole == 0 ? 1 : whole);
    }
    // bound is 10 to the power of decimals. With 2 decimals it is 100, the draw runs from 1 to 99,
    // and a 5 after a whole 12 gives "12.05".
    int bound = 1;
    for (int digit = 0; digit < decimals; ++digit) {
        bound *= 10;
    }
    return QStringLiteral("%1.%2").arg(whole).arg(random.between(1, bound - 1), decimals, 10,
                                                  QLatin1Char('0'));
}

// Walks the weights and subtracts each one passed until the pick falls inside one. With all eight
// states the total is 100; a pick of 25 loses 6 and 14, and the remaining 5 is below 12, so index
// 2 is chosen. stateCount must lie between 1 and the length of the table, since a total of 0
// cannot serve as a bound.
int weightedState(SimRandom &random, int stateCount)
{
    int total = 0;
    for (int index = 0; index < stateCount; ++index) {
        total += stateWeights[index];
    }
    int pick = random.below(total);
    for (int index = 0; index < stateCount; ++index) {
        if (pick < stateWeights[index]) {
            return index;
        }
        pick -= stateWeights[index];
    }
    return stateCount - 1;
}

// Fills one guide by a fixed series of draws, leaving some fields out by chance. Moving, adding or
// removing a draw changes the rest of this guide and the guides after it in the same context.
SimGuide makeGuide(SimRandom &random, const SimCatalog &catalog, const ContextPlan &plan, qint64 guideId,
                   const QList<const SimLerCode *> &common, const QList<const SimOperation *> &operations,
                   const QList<SimCatalogItem> &groups)
{
    SimGuide guide;
    guide.guideId = guideId;

    // Keeps the index inside both lists: catalog states beyond the eight weights are not picked,
    // and a shorter catalog uses only the first weights.
    const int stateCount = std::min(static_cast<int>(catalog.states().size()),
                                    static_cast<int>(sizeof stateWeights / sizeof stateWeights[0]));
    const SimState &state = catalog.states().at(weightedState(random, stateCount));
    guide.stateCode = state.code;

    const int year = random.between(2023, 2026);
    const int month = random.between(1, 12);
    // The day is drawn against the real length of the month, so February gives 1 to 29 in 2024 and
    // 1 to 28 in 2025.
    const QDate date(year, month, random.between(1, QDate(year, month, 1).daysInMonth()));
    const QDateTime stateAt(date, QTime(random.between(6, 21), random.below(60), random.below(60)));
    // The plain form has a fixed width and serves as the sort key in the constructor; stateAtText
    // shows the same clock time in a varying form.
    guide.stateAtLocal = stateAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    guide.stateAtText = withZone(random, stateAt);

    // A guide in state RA has no official number, and about 5 in 100 of the others lack one too.
    // The serial is padded to eight digits: 2025 and 4217 give PT202500004217.
    if (state.code != QStringLiteral("RA") && !random.chance(5)) {
        guide.officialNumber =
            QStringLiteral("PT%1%2").arg(year).arg(random.below(100'000'000), 8, 10, QLatin1Char('0'));
    }

    // About three guides in four take a common code and the rest draw from the full list, which
    // can hit a common one as well. If no common code was found the full list is used throughout,
    // so it must not be empty.
    const SimLerCode *waste = !common.isEmpty() && random.chance(75)
                                  ? common.at(random.below(common.size()))
                                  : &catalog.lerCodes().at(random.below(catalog.lerCodes().size()));
    guide.wasteCode = waste->code;
    if (!random.chance(10)) {
        guide.wasteDescription = waste->description;
    }
    if (!random.chance(8)) {
        guide.quantity = quantityText(random);
    }

    // Both sides are drawn even when the plan's own establishment replaces one, so the number of
    // draws does not depend on the profile.
    const Establishment &producer = producers[random.below(static_cast<int>(std::size(producers)))];
    const Establishment &recipient = recipients[random.below(static_cast<int>(std::size(recipients)))];
    const Establishment &sender = plan.profile == SimProfile::producer ? plan.own : producer;
    const Establishment &receiver = plan.profile == SimProfile::recipient ? plan.own : recipient;
    guide.senderEstablishment = QString::fromUtf8(sender.name);
    if (!random.chance(5)) {
        guide.senderLocality = QString::fromUtf8(sender.locality);
    }
    guide.recipientEstablishment = QString::fromUtf8(receiver.name);
    if (!random.chance(5)) {
        guide.recipientLocality = QString::fromUtf8(receiver.locality);
    }

    // Code and description are set together or both left out; the group below follows the same
    // rule.
    if (!operations.isEmpty() && !random.chance(4)) {
        const SimOperation *operation = operations.at(random.below(operations.size()));
        guide.operationCode = operation->code;
        guide.operationDescription = operation->description;
    }
    if (!groups.isEmpty() && !random.chance(15)) {
        const SimCatalogItem &group = groups.at(random.below(groups.size()));
        guide.groupCode = group.code;
        guide.groupDescription = group.description;
    }
    // Transport ends 1 to 72 whole hours before the state time. withZone draws its form anew, so
    // the two times of one guide can differ in how they state their zone.
    if (state.transportEnded) {
        guide.transportEndedAt = withZone(random, stateAt.addSecs(-3600LL * random.between(1, 72)));
    }
    return guide;
}

} // namespace

QString profileCode(SimProfile profile)
{
    switch (profile) {
    case SimProfile::producer:
        return QStringLiteral("PRODUCER");
    case SimProfile::transporter:
        return QStringLiteral("TRANSPORTER");
    case SimProfile::recipient:
        return QStringLiteral("RECIPIENT");
    }
    return {};
}

// These letters are not the initials of the profileCode texts: the recipient is D, not R.
QString roleCode(SimProfile profile)
{
    switch (profile) {
    case SimProfile::producer:
        return QStringLiteral("P");
    case SimProfile::transporter:
        return QStringLiteral("T");
    case SimProfile::recipient:
        return QStringLiteral("D");
    }
    return {};
}

SimSampleData::SimSampleData(const SimCatalog &catalog) : _catalog(catalog)
{
    // Users and contextPlans refer to these companies by code as plain text. Nothing here checks
    // the links, so a changed code has to be changed in all three places.
    _companies = {
        {QStringLiteral("RECIVALE"), QStringLiteral("Recivale — Gestão de Resíduos, Lda."), true},
        {QStringLiteral("TRANSNORTE"), QStringLiteral("Transnorte — Logística Ambiental, S.A."), true},
        {QStringLiteral("ECOLIS"), QStringLiteral("Ecolis — Valorização de Resíduos, Lda."), true},
        {QStringLiteral("METALUSA"), QStringLiteral("Metalusa — Metalomecânica do Ave, S.A."), true},
        {QStringLiteral("ANTIGA"), QStringLiteral("Antiga Fundição do Tejo, Lda."), false},
        {QStringLiteral("PADARIA"), QStringLiteral("Panificadora Central do Porto, Lda."), true},
    };
    _users = {
        {QStringLiteral("ana.silva"),
         QStringLiteral("Ventora#2024"),
         QStringLiteral("Ana Silva"),
         1017,
         QStringLiteral("Administrador"),
         {QStringLiteral("RECIVALE"), QStringLiteral("TRANSNORTE"), QStringLiteral("ECOLIS")}},
        {QStringLiteral("joao.costa"),
         QStringLiteral("Guias!2025"),
         QStringLiteral("João Costa"),
         2048,
         QStringLiteral("Gestor"),
         {QStringLiteral("TRANSNORTE"), QStringLiteral("METALUSA"), QStringLiteral("ANTIGA")}},
        {QStringLiteral("rita.sousa"),
         QStringLiteral("Padaria.26"),
         QStringLiteral("Rita Sousa"),
         3121,
         QStringLiteral("Operador"),
         {QStringLiteral("PADARIA")}},
    };

    // Codes that the catalog does not know are skipped, so a smaller catalog still works;
    // makeGuide copes with an empty list. The pointers lead into the catalog and are used only
    // during construction.
    QList<const SimLerCode *> common;
    for (const char *code : commonWaste) {
        if (const SimLerCode *entry = catalog.lerCode(QString::fromUtf8(code))) {
            common.append(entry);
        }
    }
    // The guide detail holds at most 255 characters of operation description (D9 is longer).
    QList<const SimOperation *> operations;
    for (const char *code : commonOperations) {
        const SimOperation *entry = catalog.operation(QString::fromUtf8(code));
        if (entry != nullptr && entry->description.size() <= 255) {
            operations.append(entry);
        }
    }
    QList<SimCatalogItem> groups;
    for (const SimCatalogItem &item : catalog.groupsAndFlows()) {
        // The catalog list also holds items of other types, which must not end up as a guide's
        // group.
        if (item.type == QStringLiteral("GROUP")) {
            groups.append(item);
        }
    }

    // With a fixed namespace, a version-5 UUID depends only on the company code and the
    // description, so context ids stay the same between runs. Editing either text changes the id,
    // and two plans with the same pair would share one, of which context() finds only the first.
    const QUuid contextNamespace(QStringLiteral("{6f1c2d0e-4a7b-4c55-9e3a-2b8d1f0a7c11}"));
    // The counter runs on across contexts, so an id is unique in the whole data set: the first
    // plan gets 240001 to 240150, the second 240151 to 240187.
    qint64 nextGuideId = 240'001;
    int planIndex = 0;
    for (const ContextPlan &plan : contextPlans) {
        SimContext context;
        context.companyCode = QString::fromUtf8(plan.companyCode);
        context.profile = plan.profile;
        context.description = QString::fromUtf8(plan.description);
        context.contextId = QUuid::createUuidV5(contextNamespace,
                                                context.companyCode + QLatin1Char('/') + context.description)
                                .toString(QUuid::WithoutBraces);
        // Each context has its own generator, so a new guide count in one plan leaves the drawn
        // values of the others alone and only shifts later ids. Inserting a plan reseeds those
        // that follow it.
        SimRandom random(0x5645'4E54'4F52'4100ULL + static_cast<quint64>(planIndex) * 0x1000'0000'0000ULL);
        for (int index = 0; index < plan.guideCount; ++index) {
            context.guides.append(
                makeGuide(random, catalog, plan, nextGuideId++, common, operations, groups));
        }
        // Newest first; comparing the fixed-width text gives time order. The unique id settles
        // equal times, without which std::sort could leave such guides in any order and paging
        // would depend on it.
        std::sort(context.guides.begin(), context.guides.end(),
                  [](const SimGuide &left, const SimGuide &right) {
                      if (left.stateAtLocal != right.stateAtLocal) {
                          return left.stateAtLocal > right.stateAtLocal;
                      }
                      return left.guideId > right.guideId;
                  });
        _contexts.append(context);
        ++planIndex;
    }
}

// The name must match exactly, case included; an unknown one gives null.
const SimUser *SimSampleData::user(const QString &username) const
{
    for (const SimUser &entry : _users) {
        if (entry.username == username) {
            return &entry;
        }
    }
    return nullptr;
}

const SimCompany *SimSampleData::company(const QString &code) const
{
    for (const SimCompany &entry : _companies) {
        if (entry.code == code) {
            return &entry;
        }
    }
    return nullptr;
}

const SimContext *SimSampleData::context(const QString &contextId) const
{
    for (const SimContext &entry : _contexts) {
        // Letter case is ignored because the request reader accepts the hex digits of an
        // identifier in either case.
        if (entry.contextId.compare(contextId, Qt::CaseInsensitive) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// Keeps the order of contextPlans. An unknown company and one without contexts both give an empty
// list.
QList<const SimContext *> SimSampleData::contextsOf(const QString &companyCode) const
{
    QList<const SimContext *> result;
    for (const SimContext &entry : _contexts) {
        if (entry.companyCode == companyCode) {
            result.append(&entry);
        }
    }
    return result;
}

} // namespace ventora::sim
