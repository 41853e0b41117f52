/*
 * Runs the transit research form and its articles dialog. The typed moment, the divisional chart,
 * one of four aspect methods with its threshold, and a step size are written into global research
 * settings, and an UpdateAllViews call lets the views redraw from them. The step buttons take the
 * typed moment, move it by the chosen step, write it back into the fields and then store
 * everything as the show button does. The articles dialog lists research articles; for each one
 * ticked, the form asks the desktop to open its address under the configured web site.
 */
#include "views/forms/research_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/document_state.h"
#include "document/mode_transit.h"
#include "document/tavro_doc.h"
#include "platform/message_box.h"
#include "shell/desktop_opener.h"
#include "shell/help_topics.h"
#include "shell/time_steps.h"
#include "shell/web_links.h"
#include "views/forms/form_lists.h"

namespace {

// One hour as a fraction of a day, for the hour step.
constexpr double kHourDays = 1.0 / 24.0;
constexpr double kLargestOrb = 180.0; // degrees: no aspect lies further

// The research thresholds in the order of the form's four methods.
double* const kMethodValues[] = {&g_dTransitResearchMinStrength, &g_dTransitResearchOrbFraction,
                                 &g_dTransitResearchOrbMarsSaturn, &g_dTransitResearchOrbJupiter};

// The dialog builds one check box per entry in this order, so m_boxes[a] and m_bChosen[a] belong
// to kArticles[a].
const std::array<ResearchArticle, kResearchArticleCount> kArticles = {{
    {"Divisional charts in transit",
     "How the transits of planets over natal points in divisional charts show in events.",
     "transit-divisional-charts.pdf"},
    {"Stationary planets in transit",
     "What planets standing still in transit over natal points give.", "stationary-planets-in-transit.pdf"},
    {"Transit of the nakshatra dasa lord",
     "How the transit of the running dasa lord over natal points times its results.",
     "transit-of-the-dasa-lord.pdf"},
}};

} // namespace

// step is an index into the form's step list, Year first and Hour last. Any other index, such as
// -1 with nothing selected, returns the moment unchanged. Months move through
// ShiftLocalDateTimeByMonths and shorter steps as fractions of days: the hour step shifts by 1/24
// day, and ten days back shifts by -10.
CLocalDateTime StepResearchMoment(const CLocalDateTime& moment, int step, bool forward) {
    CLocalDateTime stepped = moment;
    const int sign = forward ? 1 : -1;
    switch (step) {
    case kResearchYear:
        StepLocalDateTime(stepped, kStepYear, forward);
        break;
    case kResearchThreeMonths:
        ShiftLocalDateTimeByMonths(stepped, 3 * sign);
        break;
    case kResearchMonth:
        ShiftLocalDateTimeByMonths(stepped, sign);
        break;
    case kResearchTenDays:
        ShiftLocalDateTimeByDays(stepped, 10.0 * sign);
        break;
    case kResearchFiveDays:
        ShiftLocalDateTimeByDays(stepped, 5.0 * sign);
        break;
    case kResearchDay:
        ShiftLocalDateTimeByDays(stepped, 1.0 * sign);
        break;
    case kResearchHour:
        ShiftLocalDateTimeByDays(stepped, kHourDays * sign);
        break;
    default:
        break;
    }
    return stepped;
}

const std::array<ResearchArticle, kResearchArticleCount>& ResearchArticles() {
    return kArticles;
}

QUrl ResearchArticleAddress(const ResearchArticle& article) {
    // An empty address means no web site is configured; OnArticles reports that case instead of
    // opening anything.
    if (g_strWebSite.empty()) return {};
    return QUrl(QString::fromStdString(g_strWebSite + "articles/" + article.file));
}

// --- CResearchArticlesDlg -----------------------------------------------------------------------

KH_DIALOG_HELP(CResearchArticlesDlg, "dialogs.html");

CResearchArticlesDlg::CResearchArticlesDlg(QWidget* parent)
    : CMemberDialog(parent, "Some Relevant Research Articles on Transit Longitude Correlations") {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select the free research articles (in PDF format) that you want to read:", this));
    // Each article is a check box with its description indented beneath it.
    for (int a = 0; a < kResearchArticleCount; ++a) {
        m_boxes[a] = new QCheckBox(kArticles[a].title, this);
        layout->addWidget(m_boxes[a]);
        auto* description = new QLabel(kArticles[a].description, this);
        description->setIndent(24);
        layout->addWidget(description);
    }
    AddOkCancel(layout);
}

void CResearchArticlesDlg::LoadControls() {
    for (int a = 0; a < kResearchArticleCount; ++a) m_boxes[a]->setChecked(m_bChosen[a]);
}

// Never refuses: any choice is accepted, including none.
bool CResearchArticlesDlg::StoreControls() {
    for (int a = 0; a < kResearchArticleCount; ++a) m_bChosen[a] = m_boxes[a]->isChecked();
    return true;
}

// --- CTranResearchFormView ----------------------------------------------------------------------

CTranResearchFormView::CTranResearchFormView(QWidget* parent) : CFormView(parent), m_moment(Page(), true) {
    // Page() is usable here because the base is built first; m_moment was made on that page in the
    // initializer list.
    m_varga = MakeList(TransitVargaItems());
    const char* captions[] = {
        "Quantify aspects based on Parasara's teachings\nand show aspects greater than this percentage:",
        "Consider conjunction, full, three-quarter and half aspects and take an orb of these many degrees:",
        "Consider perfect quadrants from natal points,\nwithin an orb of these many degrees:",
        "Consider perfect trines and 7th from natal points,\nwithin an orb of these many degrees:"};
    for (int m = 0; m < 4; ++m) {
        m_method[m] = new QRadioButton(captions[m], Page());
        m_value[m] = MakeEdit(5);
        // Thresholds are read from the globals only here; LoadFields does not touch them, so typed
        // thresholds survive updates until they are stored.
        m_value[m]->setText(NumberText(*kMethodValues[m]));
    }
    // The method at start: any value but 1-3 is the first.
    const int method = g_nTransitResearchMethod >= 1 && g_nTransitResearchMethod <= 3 ? g_nTransitResearchMethod : 0;
    m_method[method]->setChecked(true);
    // Item order must follow the kResearch step constants, because StepResearchMoment switches on
    // this index; the form starts on Month.
    m_step = MakeList({"Year", "3 Months", "Month", "10 Days", "5 Days", "Day", "Hour"});
    m_step->setCurrentIndex(kResearchMonth);

    auto* layout = new QVBoxLayout(Page());
    layout->addWidget(MakeLabel("Calculate transits for the following date and time:"));
    auto* grid = new QGridLayout;
    m_moment.AddTo(grid, 0);
    layout->addLayout(grid);
    layout->addLayout(Row({MakeLabel("Divisional chart to\nbe used in transit"), m_varga}));
    for (int m = 0; m < 4; ++m) layout->addLayout(Row({m_method[m], m_value[m]}));
    layout->addWidget(MakeLabel("Enter data below and click this button."));
    layout->addLayout(Row({MakeButton("Show Natal Points\nAspected in Transit", [this] { OnShowPoints(); }),
                           MakeButton("<<", [this] { OnStep(false); }), m_step,
                           MakeButton(">>", [this] { OnStep(true); })}));
    layout->addLayout(Row({MakeButton("Show some relevant research articles", [this] { OnArticles(); })}));
    layout->addStretch(1);
}

void CTranResearchFormView::LoadFields() {
    LoadSharedMoment(m_moment);
    SelectIndex(m_varga, g_nTranResearchVarga);
}

void CTranResearchFormView::OnShowPoints() {
    // Every field is taken before any global is written, so a refusal anywhere leaves the stored
    // moment, chart and thresholds as they were.
    const auto moment = m_moment.Take(g_transitMoment);
    if (!moment) return;
    // Only the first method's value is a percentage (0-100); the other three are orbs in degrees,
    // 0-180.
    const auto percent = TakeNumberField(m_value[0], "Aspect percentage", 0, 100);
    if (!percent) return;
    double orbs[3] = {};
    for (int m = 1; m < 4; ++m) {
        const auto orb = TakeNumberField(m_value[m], "Orb in degrees", 0, kLargestOrb);
        if (!orb) return;
        orbs[m - 1] = *orb;
    }
    g_transitMoment = *moment;
    g_nTranResearchVarga = m_varga->currentIndex();
    *kMethodValues[0] = *percent;
    for (int m = 1; m < 4; ++m) *kMethodValues[m] = orbs[m - 1];
    // Stores the checked radio button's index; with none checked, the previous method stays.
    for (int m = 0; m < 4; ++m)
        if (m_method[m]->isChecked()) g_nTransitResearchMethod = m;
    // Redraws every view of the document from the new settings.
    if (CTavroDoc* document = Document()) document->UpdateAllViews(nullptr);
}

void CTranResearchFormView::OnStep(bool forward) {
    // Every step starts from the moment typed in the form, whatever was stored last.
    const auto moment = m_moment.Take(g_transitMoment);
    if (!moment) return;
    // The stepped moment is written into the fields, and OnShowPoints takes it again. It therefore
    // passes the same range checks, and a followed zone is recomputed for the new date.
    m_moment.Load(StepResearchMoment(*moment, m_step->currentIndex(), forward));
    OnShowPoints();
}

void CTranResearchFormView::OnArticles() {
    CResearchArticlesDlg dialog(this);
    if (!dialog.DoModal()) return;
    // Each chosen article is opened separately. Each failure gets its own message, saying whether
    // the web site or the browser was missing.
    for (int a = 0; a < kResearchArticleCount; ++a) {
        if (!dialog.m_bChosen[a]) continue;
        const QUrl url = ResearchArticleAddress(kArticles[a]);
        if (url.isEmpty() || !OpenOnDesktop(url)) {
            MessageBox(this,
                       std::string("The article \"") + kArticles[a].title +
                           "\" could not be opened: " +
                           (url.isEmpty() ? "this build names no web site." : "no browser took it."),
                       "Sorry", MessageIcon::kWarning);
        }
    }
}
